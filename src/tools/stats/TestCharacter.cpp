/*
 * Moves a hero by the stick and lets it fight when the stick is let go. The owner calls Init for
 * the hero it plays, then on each frame UpdateCharacterStat followed by UpdateCharacter; a dummy
 * without Init just holds HP. A pushed stick leads to walking or running, a centred one to Stand,
 * which looks for an enemy and settles on Idle or Attack. Stand deals no damage itself: that
 * happens in OnShoot, when the clip raises its event.
 */
#include "tools/stats/TestCharacter.h"

#include "combat/models/CharacterModel.h"
#include "data/rules/CriticalHit.h"
#include "engine/animation/Animator.h"
#include "engine/device/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"
#include "match/displays/RangeRender.h"

namespace Velk::CharacterStatTool {

VELK_COMPONENT(TestCharacter);

namespace {

constexpr float RunThreshold = 0.9f;
constexpr float TurnRate = 15;
constexpr int RifleBurst = 5;

} // namespace

TestCharacter::TestCharacter() = default;

void TestCharacter::Configure(Fields& fields) { fields.Read("characterID", _characterID); }

void TestCharacter::Init()
{
    _rb = &GetNode().Get<Rigidbody>();
    _anim = &GetNode().Get<Animator>();
    _anim->Listen("OnShoot", this, &TestCharacter::OnShoot);
    _characterModel = GetNode().FindInTree<Mobile::CharacterModel>(eSearch::IncludeHidden);
    _sightRangeRender->SetActive(true);
    _isEnter = true;
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetActive(true);
}

void TestCharacter::Release()
{
    // A second call, or one before Init, stops here, ahead of the use of _anim, which is null in
    // both cases.
    if (!std::exchange(_isEnter, false))
        return;
    _anim->StopListening(this);
    _rb = nullptr;
    _anim = nullptr;
    _characterModel = nullptr;
    _sightRangeRender->SetActive(false);
    GetNode().SetActive(false);
}

void TestCharacter::UpdateCharacterStat(const Stats& stats)
{
    _stats = stats;
    HP = stats.Hp;
    _anim->SetFloat("AtkAnimSpd", stats.AtkSpd);
    _sightRangeRender->Init(stats.SightRange - 1);
}

void TestCharacter::UpdateCharacter(Vec3 stick)
{
    // The test is for exactly zero, so even a slight tilt counts as walking and breaks off an
    // attack.
    if (stick == Vec3(0)) {
        Stand();
    } else {
        // How far the stick is pushed only chooses between two speeds, since the direction is
        // normalised: a length of 0.5 walks at WalkSpd, 0.9 or more runs at MoveSpd.
        const bool isWalking = glm::length(stick) < RunThreshold;
        SetAnimState(isWalking ? eState::Walk : eState::Run);
        RigidbodyRotate(Normalized(stick));
        RigidbodyMove(Normalized(stick), isWalking ? _stats.WalkSpd : _stats.MoveSpd);
    }
    // Grows only during Attack and is zeroed when the next one begins, so the label keeps the
    // length of the last attack in between.
    if (_currStateIdx == eState::Attack)
        _deltaTime += Engine::DeltaTime();
}

void TestCharacter::Stand()
{
    _rb->SetVelocity(Vec3(0));
    // If several others are found the last one wins; if none is found, _enemy keeps its earlier
    // value.
    for (TestCharacter* other : Node::Root().FindAllInTree<TestCharacter>())
        if (other != this)
            _enemy = other;

    if (!_enemy || _enemy->HP <= 0)
        return SetAnimState(eState::Idle);
    const Vec3 toEnemy = _enemy->GetNode().Position() - GetNode().Position();
    // SightRange acts as a diameter: at 10, an enemy up to 5 units away is attacked.
    if (glm::length(toEnemy) > _stats.SightRange / 2)
        return SetAnimState(eState::Idle);
    GetNode().SetRotation(LookRotation(Flattened(toEnemy)));
    SetAnimState(eState::Attack);
}

void TestCharacter::SetAnimState(eState state)
{
    // Stand asks for Attack on every frame, and without this return each request would set
    // _deltaTime back to zero.
    if (std::exchange(_currStateIdx, state) == state)
        return;
    if (state == eState::Attack)
        _deltaTime = 0;
    _anim->SetInteger("State", static_cast<int>(state));
}

void TestCharacter::RigidbodyRotate(Vec3 direction)
{
    // At 60 frames a second the share is 15 / 60 = 0.25 of the remaining turn, so the hero eases
    // round instead of snapping.
    GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(direction), Engine::DeltaTime() * TurnRate));
}

void TestCharacter::RigidbodyMove(Vec3 direction, float speed)
{
    const Vec3 velocity = direction * Engine::DeltaTime() * speed;
    // The body keeps its own vertical speed, so walking does not cancel a fall.
    _rb->SetVelocity({velocity.x, _rb->Velocity().y, velocity.z});
}

void TestCharacter::OnShoot()
{
    // The event comes later than the choice made in Stand, so the enemy may have run out of HP by
    // now.
    if (!_enemy || _enemy->HP <= 0)
        return;
    const bool isCritical = _stats.CriticalPercent >= static_cast<float>(Engine::GetRandom().Range(1, 101));
    // Ridav's attack is spread over a burst, and the integer division drops the rest: an Atk of 52
    // gives 10 a shot.
    const int plain = _characterID == Mobile::eCharacterID::Ridav ? _stats.Atk / RifleBurst : _stats.Atk;
    const int damage = Mobile::CriticalDamage(plain, isCritical);
    _enemy->HP -= damage;
    ++AtkCnt;
    if (isCritical)
        Log::Info("{0} 번째 크리티컬 공격력: {1}                     적 체력: {2}", AtkCnt, damage, _enemy->HP);
    else
        Log::Info("{0} 번째 공격력: {1}                                   적 체력: {2}", AtkCnt, damage, _enemy->HP);
}

void TestCharacter::OnFrame()
{
    // Only a hero that has been through Init draws the label, so the dummy does not write its own
    // time over it.
    if (!_isEnter)
        return;
    const Vec2 strip = Screen::Size() * Vec2(1, 1.0f / 50);
    CanvasSystem::ShowLabel({.Area = {Vec2(0), strip},
                             .Text = fmt::format("{:.2f}", _deltaTime),
                             .FontSize = strip.y,
                             .Tint = Colors::Cyan,
                             .IsCentered = true});
}

} // namespace Velk::CharacterStatTool
