/*
 * Carries out the swipe skills: a roll, a blink, a decoy, hiding and a barrier. Each begins on
 * entering the state and asks for idle in the same call, apart from the roll, which moves the
 * caster tick by tick until its animation ends. Blink and decoy share one search for a landing
 * spot. Hiding goes on after the state is left and is ended by the timer.
 */
#include "combat/skills/SwipeSkills.h"

#include "base/Format.h"
#include "combat/NetworkCharacter.h"
#include "combat/models/CharacterModel.h"
#include "combat/states/CharacterStates.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/Constants.h"
#include "data/EnumExtention.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/FogOfWar.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "online/session/NetRigidbody.h"

namespace Velk::Mobile {
namespace {

// IsSafe is false when all nine candidates failed; Position then holds the point after the last
// one tried.
struct BlinkSpot {
    Vec3 Position;
    bool IsSafe;
};

// The ground ray starts one unit up, so that it does not begin inside or below the floor the point
// rests on. A spot with no ground within 100 units of that start is refused.
bool CanStandAt(Vec3 point)
{
    constexpr float Clearance = 0.5f;
    constexpr float DeepestGround = 100;
    return Physics::OverlapSphere(point, Clearance, {eLayer::Level, eLayer::Prop}).empty() &&
           Physics::Raycast(point + Axis::Up, -Axis::Up, DeepestGround, eLayer::Ground);
}

// From the full distance back towards the caster, a metre at a time.
BlinkSpot GetTeleportPos(const NetworkCharacter& caster)
{
    // With a fixed step of 0.02 seconds this is 6, so the candidates lie 6, 5, 4 and so on from
    // the caster.
    constexpr float Distance = 300 * Engine::FixedDeltaTime;
    constexpr int MostCandidates = 9;
    Vec3 point = caster.Position() + Normalized(caster.LastDirection.Get()) * Distance;
    for (int i = 0; i < MostCandidates; ++i) {
        if (CanStandAt(point))
            return {point, true};
        point += Normalized(caster.Position() - point);
    }
    return {point, false};
}

} // namespace

void DodgeSkill::OnInit()
{
    Cooldown = Constants::DODGE_SKILL_COOL;
    _isUseUpdateByFrame = true;
}

void DodgeSkill::ExecuteByEnter()
{
    Begin();
    _character->GetCharacterModel().Roll(true);
    _character->Anim().SetTrigger(AnimKEY_OnDodge);
    _character->Anim().SetInteger(ACharaterState::AnimKEY_State, ToInt(ACharaterState::eStance::Idle));
    SoundManager::PlaySound3D(eSoundName::Skill_Rolling, _character->Position());
}

void DodgeSkill::OnUpdateByFrame()
{
    if (IsCasterHere())
        _character->CharacterDodge();
    EndAfterAnimation("Roll");
}

void DodgeSkill::Exit()
{
    _isEnter = false;
    _character->GetCharacterModel().Roll(false);
    _character->NRB().Body().Sleep();
}

void FlashSkill::OnInit() { Cooldown = Constants::FLASH_SKILL_COOL; }

void FlashSkill::ExecuteByEnter()
{
    Begin();
    FxManager::EnterFx3D(eFxID::FX_Flash, _character->Position());
    SoundManager::PlaySound3D(eSoundName::Skill_Teleport, _character->Position());
    // The departure effect and sound come before the move, as they use the present position. With
    // no fitting spot the caster stays where he is, and the rest still plays.
    if (const BlinkSpot spot = GetTeleportPos(*_character); spot.IsSafe)
        _character->CharacterTeleport(spot.Position);
    // Must precede ReturnToIdle: leaving the state runs Exit, which switches Flash off again.
    _character->GetCharacterModel().Flash(true);
    ReturnToIdle();
}

void FlashSkill::Exit()
{
    _isEnter = false;
    FxManager::EnterFx3D(eFxID::FX_FlashDelay, _character->Position());
    _character->GetCharacterModel().Flash(false);
}

void DummySkill::OnInit() { Cooldown = Constants::DUMMY_SKILL_COOL; }

void DummySkill::ExecuteByEnter()
{
    constexpr FogUnit::Sight DecoySight{.Radius = 5, .InnerRadius = 0.5f, .Rays = 100};
    const Vec3 spot = GetTeleportPos(*_character).Position;
    const auto look = EnumExtention::Parse<eFxID>(Format("FX_{0}Dummy", _character->Hero()));
    if (const FxBase* decoy = FxManager::GetFx3DToEnter(look, spot, _character->GetNode().Rotation())) {
        // Finds before adding, so a decoy node that already has a FogUnit does not get a second.
        auto& eyes = decoy->GetNode().FindOrAdd<FogUnit>();
        eyes.SetSight(DecoySight);
        eyes.SetTeam(_character->IsSameTeam ? 0 : 1);
    }
    FxManager::EnterFx3D(eFxID::FX_FlashDelay, spot);
    FxManager::EnterFx3D(eFxID::FX_Flash, _character->Position());
    SoundManager::PlaySound3D(eSoundName::skill_dummy_on, _character->Position());
    Begin();
    ReturnToIdle();
}

void HideSkill::OnInit()
{
    Cooldown = Constants::HIDE_SKILL_COOL;
    _durationTime = 3;
    _isUseUpdateByTime = true;
}

// Exit is not overridden: were _isEnter cleared on leaving the state, UpdateByTime would stop
// counting, and the timer would never reach OnExitByTime to show the character again.
void HideSkill::ExecuteByEnter()
{
    Begin();
    FxManager::EnterFx3D(eFxID::FX_Hide, _character->Position(), _character->GetNode().Rotation());
    _character->Hide(true);
    ReturnToIdle();
    SoundManager::PlaySound3D(eSoundName::skill_hide, _character->Position());
}

void HideSkill::OnExitByTime() { _character->Hide(false); }

void BarrierSkill::OnInit() { Cooldown = Constants::BARRIER_SKILL_COOL; }

void BarrierSkill::ExecuteByEnter()
{
    Begin();
    const Node& caster = _character->GetNode();
    const Vec3 ahead = caster.Position() + caster.Forward();
    FxManager::EnterFx3D(eFxID::FX_Barrier, ahead, caster.Rotation());
    ReturnToIdle();
    SoundManager::PlaySound3D(eSoundName::skill_barrier_on, ahead);
}

} // namespace Velk::Mobile
