/*
 * Finds whom a character can attack. SearchTargets gathers enemies that a fan of rays reaches, and
 * UpdateTarget keeps the current target or picks the nearest from that list. SearchCharacter
 * stands apart: it uses neither list nor rays and only says where to chase. Init has to come
 * first, as it sets the reach and whose enemies are sought.
 */
#include "combat/SearchTarget.h"

#include "combat/NetworkCharacter.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

#include <ranges>

namespace Velk::Mobile {
namespace {

constexpr LayerMask FanLayers{eLayer::Player, eLayer::Level, eLayer::Prop};
constexpr float ChaseReachFactor = 3;

bool IsOutOfPlay(const Ref<NetworkCharacter>& character)
{
    return !character || !character->IsSpawned() || character->CurrState() == eCharacterState::Die || character->IsHide;
}

} // namespace

VELK_COMPONENT(SearchTarget);

void SearchTarget::Configure(Fields& fields)
{
    fields.Read("rayCnt", _rayCnt);
    fields.Read("angle", _angle);
}

void SearchTarget::Init(int playerID, int teamIdx, float range)
{
    _playerID = playerID;
    _teamIdx = teamIdx;
    // Half the given range: 20 gives a reach of 10, and 30 for chasing.
    _atkRange = range / 2;
    Clear();
}

void SearchTarget::Clear()
{
    _currentTarget = nullptr;
    _targets.clear();
}

void SearchTarget::SearchTargets()
{
    // Most of the time nobody new is within reach, and one question spares all the rays.
    const Vec3 origin = GetNode().Position() + _fanOffset;
    const auto isNewEnemy = [this](const Collider* collider) { return IsNewEnemy(NetworkCharacter::Of(*collider)); };
    if (std::ranges::none_of(Physics::OverlapSphere(origin, _atkRange, eLayer::Player), isNewEnemy))
        return;

    const Vec3 forward = GetNode().Forward();
    for (int i = 0; i <= _rayCnt; ++i) {
        // Both edges get a ray, so there is one more than _rayCnt: 90 degrees with 9 gives ten
        // rays from -45 to 45. _rayCnt is a divisor and must be above zero.
        const float yaw = _angle / static_cast<float>(_rayCnt) * static_cast<float>(i) - _angle / 2;
        const std::optional<CastHit> hit = Physics::Raycast(origin, FromYaw(yaw) * forward, _atkRange, FanLayers);
        // Asked anew for each ray, so an enemy hit by several rays is added once. Level and props
        // stop a ray before it reaches those behind them.
        if (hit && isNewEnemy(hit->Target))
            _targets.emplace_back(NetworkCharacter::Of(*hit->Target));
    }
}

bool SearchTarget::IsEnemy(const NetworkCharacter* character) const
{
    return character && character->PlayerID != _playerID && character->TeamIdx != _teamIdx;
}

bool SearchTarget::IsNewEnemy(const NetworkCharacter* character) const
{
    return IsEnemy(character) && std::ranges::find(_targets, character, &Ref<NetworkCharacter>::Get) == _targets.end();
}

float SearchTarget::DistanceTo(const NetworkCharacter& character) const
{
    return glm::distance(GetNode().Position(), character.Position());
}

NetworkCharacter* SearchTarget::UpdateTarget()
{
    // A target that can still be attacked is kept, even if another has come nearer.
    if (!CheckCanAttackTarget(_currentTarget))
        _currentTarget = NextTarget();
    return _currentTarget.Get();
}

// Someone gone or out of reach is also dropped from _targets, while someone behind a wall stays
// for a later try. The argument must not be an element of _targets itself, since erasing would
// change it midway.
bool SearchTarget::CheckCanAttackTarget(const Ref<NetworkCharacter>& target)
{
    if (IsOutOfPlay(target) || DistanceTo(*target) > _atkRange) {
        std::erase(_targets, target);
        return false;
    }
    const Vec3 position = GetNode().Position();
    return !Physics::Raycast(position + _offset, Normalized(target->Position() - position), DistanceTo(*target),
                             eLayer::Level);
}

NetworkCharacter* SearchTarget::NextTarget()
{
    std::erase_if(_targets, IsOutOfPlay);
    NetworkCharacter* nearest = nullptr;
    // A copy, since the check drops those who are out of reach.
    const std::vector candidates = _targets;
    // The distance is compared first, which saves the sight ray for those who are no nearer. Found
    // at 4, 7 and 5, they are tried from the back: 5 is taken, 7 passed over, then 4 wins if in
    // sight.
    for (const Ref<NetworkCharacter>& candidate : std::views::reverse(candidates))
        if ((!nearest || DistanceTo(*candidate) < DistanceTo(*nearest)) && CheckCanAttackTarget(candidate))
            nearest = candidate.Get();
    return nearest;
}

std::optional<Vec3> SearchTarget::SearchCharacter() const
{
    // Within returns the nearest first, so the first enemy that fits is the closest. Walls don't
    // matter here.
    for (const NetworkCharacter* other : NetworkCharacter::Within(GetNode().Position(), _atkRange * ChaseReachFactor))
        if (IsEnemy(other) && other->Hp > 0 && !other->IsHide)
            return other->Position();
    return std::nullopt;
}

} // namespace Velk::Mobile
