/*
 * Casts the heroes' own skills in two steps. Entering the state plays the animation; the
 * animation's event then calls ExecuteByAnim, which by default runs Strike on the caster's device
 * alone. Describe lets UpdateByFrame end the state with the animation, whereas the heal board runs
 * on the timer and heals from OnExectueByUpdate. Damage is worked out at the strike, except for
 * the meteors, which carry a value fixed in OnInit.
 */
#include "combat/skills/HeroSkills.h"

#include "base/Rounding.h"
#include "combat/NetworkCharacter.h"
#include "combat/models/CharacterModel.h"
#include "combat/models/WeaponModel.h"
#include "combat/skills/AIndependentSkillBase.h"
#include "combat/states/CharacterStates.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/Constants.h"
#include "engine/animation/Animator.h"

namespace Velk::Mobile {
namespace {

Vec3 TurnedBy(const NetworkCharacter& caster, float yaw)
{
    return ToEuler(caster.GetNode().Rotation()) + Vec3(0, yaw, 0);
}

void ShowAtMuzzle(const NetworkCharacter& caster, eFxID effect)
{
    FxManager::EnterFx3D(effect, caster.GetWeaponModel().FlashTr().Position(), caster.GetNode().Rotation());
}

} // namespace

void AHeroSkill::Describe(float cooldown, float executeValue)
{
    Cooldown = cooldown;
    _executeValue = executeValue;
    _isUseUpdateByFrame = true;
}

// InherenceID is set before the trigger, so that the graph sees the right number when it reacts.
// Begin then marks the skill active, without which UpdateByFrame and UpdateByTime would do
// nothing.
void AHeroSkill::PlayAnimation(float speed, eSoundName sound, int inherenceID)
{
    Animator& anim = _character->Anim();
    anim.SetSpeed(speed);
    anim.SetInteger(ACharaterState::AnimKEY_State, ToInt(ACharaterState::eStance::Idle));
    anim.SetInteger(AnimKey::InherenceID, inherenceID);
    anim.SetTrigger(AnimKey::OnInherence);
    if (sound != eSoundName::None)
        SoundManager::PlaySound3D(sound, _character->Position());
    Begin();
}

void AHeroSkill::ExecuteByAnim()
{
    if (IsCasterHere())
        Strike();
}

// The speed belongs to the animator, not to the skill: without this reset, whatever plays next
// would keep the rate given to PlayAnimation, such as 1.4.
void AHeroSkill::Exit()
{
    _isEnter = false;
    _character->Anim().SetSpeed(1);
}

// Reads Atk at the moment of the call, so an attack buff running at the strike counts: 1.8 * 105
// gives 189.
int AHeroSkill::Damage() const { return RoundToInt(_executeValue * static_cast<float>(_character->Atk)); }

void AHeroSkill::HitEnemiesWithin(float radius) const
{
    constexpr std::size_t MostExamined = 10;
    const NetworkCharacter& caster = *_character;
    const int damage = Damage();
    std::vector<NetworkCharacter*> near = NetworkCharacter::Within(caster.Position(), radius);
    // Cuts the list before the teams are compared, so teammates in range take up places among the
    // ten. Taking the minimum keeps resize from padding a short list with null pointers.
    near.resize(std::min(near.size(), MostExamined));
    for (NetworkCharacter* other : near)
        if (other->TeamIdx != caster.TeamIdx)
            other->rpcAttackHit(caster.PlayerID, caster.Hero(), caster.Weapon(), damage, true, Vec3(0));
}

void AHeroSkill::Announce(eSoundName sound, eVibrationType vibration) const
{
    SoundManager::PlaySound3D(sound, _character->Position());
    if (IsCasterHere())
        Message::Send(EnterVibrationMsg{.VibrationType = vibration});
}

void RageSkill::OnInit() { Describe(Constants::RAGE_SKILL_COOL, 2); }

void RageSkill::ExecuteByEnter()
{
    PlayAnimation(1, eSoundName::skill_rage);
    FxManager::EnterFx3D(eFxID::FX_RururRage, _character->Position());
}

void RageSkill::Strike()
{
    constexpr float Radius = 6;
    HitEnemiesWithin(Radius);
    Announce(eSoundName::Twohand_Spear_Hit, eVibrationType::Rage);
}

void MultiShotSkill::OnInit() { Describe(Constants::MULTISHOT_SKILL_COOL, 0.8f); }

void MultiShotSkill::ExecuteByEnter()
{
    PlayAnimation(1.4f, eSoundName::skill_multishot_main);
    ShowAtMuzzle(*_character, eFxID::FX_ArielMultiShot);
}

void MultiShotSkill::Strike()
{
    for (const float yaw : {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f})
        _character->AttackBySkill(TurnedBy(*_character, yaw), Damage(), true);
    Announce(eSoundName::skill_multishot_shoot, eVibrationType::MultiShot);
}

void CrossThrowSkill::OnInit() { Describe(Constants::CROSSTHROW_SKILL_COOL, 0.8f); }

void CrossThrowSkill::ExecuteByEnter()
{
    PlayAnimation(1.5f, eSoundName::skill_crossthrow);
    FxManager::EnterFx3D(eFxID::FX_CrossThrow, _character->Position());
    _cnt = 0;
}

void CrossThrowSkill::Strike()
{
    constexpr int ShotCount = 8;
    constexpr float Spacing = 360.0f / ShotCount;
    // Only the second strike of a cast is turned by half a gap. The first fires at 0, 45, 90 and
    // so on to 315 degrees; the second at -22.5, 22.5 and so on to 292.5, through the gaps of the
    // first. ExecuteByEnter sets the count back to zero for the next cast.
    const float firstYaw = _cnt++ == 1 ? -Spacing / 2 : 0;
    const Vec3 body = _character->GetCharacterModel().BodyTm().Position();
    for (int i = 0; i < ShotCount; ++i)
        _character->AttackBySkill(body, TurnedBy(*_character, firstYaw + Spacing * static_cast<float>(i)), Damage(),
                                  true);
    HitEnemiesWithin(_character->SightRange);
    Announce(eSoundName::Weapon_Throwing, eVibrationType::CrossThrow);
}

void ChargingShotSkill::OnInit()
{
    Describe(Constants::CHARGINGSHOT_SKILL_COOL, 1.8f);
    _shot = Resources::Require<Template>("Prefabs/Network/NetworkProjectile_RidavChargingShot");
}

void ChargingShotSkill::ExecuteByEnter()
{
    PlayAnimation(2, eSoundName::skill_chargingshot_charge);
    ShowAtMuzzle(*_character, eFxID::FX_RidavChargingShot);
}

void ChargingShotSkill::Strike()
{
    const Vec3 muzzle = _character->GetWeaponModel().FlashTr().Position();
    _character->AttackBySkill(_shot->ResourcePath(), muzzle, TurnedBy(*_character, 0), 2 * _character->SightRange,
                              Damage(), true);
    Announce(eSoundName::skill_chargingshot_shoot, eVibrationType::ChargingShot);
}

// Does without Describe, which would turn on UpdateByFrame and tie the end of the state to the
// animation instead of the 3.8 seconds. With short ticks, the one-second pulse comes three times
// in that span.
void HealBoardSkill::OnInit()
{
    Cooldown = Constants::HEALBOARD_SKILL_COOL;
    _executeValue = 20;
    _executeTime = 1;
    _durationTime = 3.8f;
    _isUseUpdateByTime = true;
}

void HealBoardSkill::ExecuteByEnter() { PlayAnimation(0.8f, eSoundName::None, 1); }

// Replaces the base version without its caster check, since this only shows and sounds the board.
// The healing comes from the timed pulses.
void HealBoardSkill::ExecuteByAnim()
{
    FxManager::EnterFx3D(eFxID::FX_HealBoard, _character->Position(), _character->GetNode().Rotation());
    Announce(eSoundName::skill_healboard, eVibrationType::HealBoard);
}

void HealBoardSkill::OnExectueByUpdate()
{
    constexpr float Radius = 3.5f;
    if (!IsCasterHere())
        return;
    // A fifth of the caster's own OriginHp, the same for each teammate: 1234 gives 246.8, cut to
    // 246.
    const int amount = TruncateToInt(double{_executeValue} * _character->OriginHp / 100);
    for (NetworkCharacter* other : NetworkCharacter::Within(_character->Position(), Radius))
        if (other->TeamIdx == _character->TeamIdx)
            other->rpcIncreaseHP(amount);
}

// Clearing _isEnter in the base also stops the pulses when the state is left early.
void HealBoardSkill::Exit()
{
    AHeroSkill::Exit();
    SoundManager::StopSoundFX(eSoundName::skill_healboard, true);
}

void MeteorSkill::OnInit()
{
    // The damage itself, so later buffs do not raise it.
    Describe(Constants::METEOR_SKILL_COOL, static_cast<float>(RoundToInt(_character->Atk * 0.8)));
    _meteor = Resources::Require<Template>("Prefabs/Network/NetworkMeteor");
}

void MeteorSkill::ExecuteByEnter() { PlayAnimation(2, eSoundName::skill_meteor_spawn); }

void MeteorSkill::Strike()
{
    FxManager::EnterFx3D(eFxID::FX_Freya_Meteor_Flash, _character->Position(), _character->GetNode().Rotation());
    _character->StartRoutine(DropMeteors());
}

Routine MeteorSkill::DropMeteors() const
{
    constexpr float Interval = 0.3f;
    const NetworkCharacter& caster = *_character;
    const Node& node = caster.GetNode();
    // Worked out once, before the first wait, so the three stones keep to the spots chosen at the
    // start even if the caster moves or turns. They come 0.3 seconds apart, the farthest last.
    const std::array spots{node.ToWorld({0, 0, 4}), node.ToWorld({-1, 0, 6}), node.ToWorld({1, 0, 8})};
    const auto describe = [&](AIndependentSkillBase& meteor) {
        meteor.TeamIDX = caster.TeamIdx;
        meteor.PlayerID = caster.PlayerID;
        meteor.CharacterID = caster.Hero();
        // Already the full damage, so it is not multiplied by Atk again: an Atk of 153 gave 122 in
        // OnInit.
        meteor.Value = static_cast<int>(_executeValue);
    };
    for (const Vec3& spot : spots) {
        const Online::SpawnOptions options{spot, node.Rotation(), caster.StateAuthority()};
        caster.Runner().Spawn<AIndependentSkillBase>(_meteor->ResourcePath(), options, describe);
        co_await WaitSeconds(Interval);
    }
}

} // namespace Velk::Mobile
