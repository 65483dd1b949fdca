/*
 * Collects characters through a trigger sphere and picks one of them as the target. OnTouch only
 * fills the list; UpdateTarget, called with the owner's movement direction, decides when
 * NextTarget may search it. While the owner moves, the last target is returned unchecked.
 */
#include "tutorial/pieces/SearchTarget.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile::Tutorial {

VELK_COMPONENT(SearchTarget);

SearchTarget::SearchTarget() : _sphColl(this) {}

void SearchTarget::Configure(Fields& fields) { _atkRange = fields.Require<float>("atkRange"); }

void SearchTarget::OnCreate() { _sphColl->TriggerEntered.Add(this, &SearchTarget::OnTouch); }

void SearchTarget::Init(float range)
{
    _sphColl->SetRadius(range / 2);
    _prevDirection = Vec3(0);
    Forget();
}

void SearchTarget::SetActive(bool isActive)
{
    GetNode().SetActive(isActive);
    if (!isActive)
        Forget();
}

void SearchTarget::Forget()
{
    _currentTarget = nullptr;
    _targetList.clear();
}

void SearchTarget::OnTouch(Collider& other)
{
    auto* character = other.GetNode().Find<TutorialCharacter>();
    // A character may touch the sphere repeatedly, yet it is listed once.
    if (character && std::ranges::count(_targetList, character, &Ref<TutorialCharacter>::Get) == 0)
        _targetList.emplace_back(character);
}

TutorialCharacter* SearchTarget::UpdateTarget(Vec3 direction)
{
    // The first call after a movement searches again even if the old target is still good. Later
    // calls at rest search only once CheckCurrentTarget rejects it.
    const bool wasMoving = std::exchange(_prevDirection, direction) != Vec3(0);
    if (direction == Vec3(0) && (wasMoving || !CheckCurrentTarget()))
        _currentTarget = NextTarget();
    return _currentTarget.Get();
}

TutorialCharacter* SearchTarget::NextTarget() const
{
    TutorialCharacter* nearest = nullptr;
    // The ray is cast last, so only for a candidate nearer than the best so far.
    for (const Ref<TutorialCharacter>& candidate : _targetList)
        if (candidate && (!nearest || DistanceTo(*candidate) < DistanceTo(*nearest)) && !IsBehindWall(*candidate))
            nearest = candidate.Get();
    return nearest;
}

bool SearchTarget::CheckCurrentTarget()
{
    if (!_currentTarget)
        return false;
    if (_currentTarget->CharacterState() != eCharacterState::Die && DistanceTo(*_currentTarget) <= _atkRange)
        return true;
    // Without this, the search that follows could choose the rejected target again. A new touch
    // can list it once more.
    std::erase(_targetList, _currentTarget);
    return false;
}

float SearchTarget::DistanceTo(const TutorialCharacter& character) const
{
    return glm::distance(GetNode().Position(), character.Position());
}

bool SearchTarget::IsBehindWall(const TutorialCharacter& character) const
{
    const Vec3 position = GetNode().Position();
    const Vec3 direction = Normalized(character.Position() - position);
    return Physics::Raycast(position + _offset, direction, DistanceTo(character), eLayer::Level).has_value();
}

} // namespace Velk::Mobile::Tutorial
