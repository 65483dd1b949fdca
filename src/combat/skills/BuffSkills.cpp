/*
 * Gives the caster a short stat bonus or an instant heal, then sends him back to idle at once.
 * Entering a stat buff adds the bonus and looping effects; the timing base later calls
 * OnExitByTime, which takes both away. Stats and health change only where IsCasterHere holds,
 * while sounds and effects run on each device.
 */
#include "combat/skills/BuffSkills.h"

#include "base/Rounding.h"
#include "combat/NetworkCharacter.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/Constants.h"

namespace Velk::Mobile {

void AStatBuffSkill::Describe(float cooldown, eSoundName sound, std::initializer_list<eFxID> effects)
{
    Cooldown = cooldown;
    _executeValue = 20;
    _durationTime = 2;
    _isUseUpdateByTime = true;
    _sound = sound;
    for (const eFxID id : effects)
        _fxs.emplace(id, nullptr);
}

// Begin sets _isEnter, so the test must come first. A second use within the two seconds skips the
// bonus and only resets the clock. Exit is not overridden, so leaving the state does not cut the
// buff short.
void AStatBuffSkill::ExecuteByEnter()
{
    if (!_isEnter) {
        if (IsCasterHere())
            AddBonus();
        for (auto& [id, effect] : _fxs)
            effect = FxManager::EnterFx3DLoop(id, _character->EffectRoot());
    }
    SoundManager::PlaySound3D(_sound, _character->Position());
    Begin();
    ReturnToIdle();
}

void AStatBuffSkill::OnExitByTime()
{
    if (IsCasterHere())
        RemoveBonus();
    EndEffects();
}

void AStatBuffSkill::EndEffects()
{
    for (auto& [id, effect] : _fxs)
        FxManager::ExitFx3D(id, std::exchange(effect, nullptr).Get());
}

void AtkSpdBuffSkill::OnInit()
{
    Describe(Constants::ATKSPD_SKILL_COOL, eSoundName::Skill_AttackSpeed, {eFxID::FX_AttackSpdUp});
}

void AtkSpdBuffSkill::AddBonus()
{
    _addValue = _character->AtkSpd * _executeValue * 0.01f;
    _character->AtkSpd += _addValue;
}

// Takes off the stored amount, not a fifth of the present speed: 1.5 gained 0.3 and loses 0.3,
// even if something else changed it meanwhile.
void AtkSpdBuffSkill::RemoveBonus() { _character->AtkSpd -= std::exchange(_addValue, 0); }

void MoveSpdBuffSkill::OnInit()
{
    Describe(Constants::MVSPD_SKILL_COOL, eSoundName::Skill_MoveSpeed, {eFxID::FX_MoveSpdUp, eFxID::FX_Opt_SpeedUp});
}

void MoveSpdBuffSkill::AddBonus()
{
    _addValue = _character->MoveSpd * _executeValue * 0.01f;
    _character->MoveSpd += _addValue;
}

void MoveSpdBuffSkill::RemoveBonus() { _character->MoveSpd -= std::exchange(_addValue, 0); }

void AtkBuffSkill::OnInit()
{
    Describe(Constants::ATK_SKILL_COOL, eSoundName::Skill_AttackPower, {eFxID::FX_AttackUp});
}

void AtkBuffSkill::AddBonus()
{
    // Based on OriginAtk, so other bonuses do not swell it: 20 * 153 / 100 = 30.6 gives 31.
    _addValue = RoundToInt(double{_executeValue} * _character->OriginAtk / 100);
    _character->Atk += _addValue;
}

void AtkBuffSkill::RemoveBonus() { _character->Atk -= std::exchange(_addValue, 0); }

void HpBuffSkill::OnInit()
{
    Cooldown = Constants::HP_SKILL_COOL;
    _executeValue = 15;
}

void HpBuffSkill::ExecuteByEnter()
{
    Begin();
    FxManager::EnterFx3D(eFxID::FX_IncreaseHP, _character->EffectRoot());
    if (IsCasterHere())
        _character->IncreaseHp(FloorToInt(double{_executeValue} * _character->OriginHp / 100));
    ReturnToIdle();
}

} // namespace Velk::Mobile
