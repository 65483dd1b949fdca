/*
 * Implements the tutorial's two skills, an attack buff that runs for a set time and a dodge that
 * moves the character frame by frame, and creates them by class name. Init hands a skill its
 * character before OnInit sets its timing, and the casting state later calls ExecuteByEnter and
 * Exit.
 */
#include "tutorial/characters/Skills.h"

#include "combat/models/CharacterModel.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Rigidbody.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile::Tutorial {

class AtkBuffSkill final : public ASkillBase {
    void OnInit() override
    {
        Cooldown = 30;
        _executeValue = 20;
        _durationTime = 3;
        _isUseUpdateByTime = true;
    }

    void ExecuteByEnter() override
    {
        _fx = FxManager::EnterFx3DLoop(eFxID::FX_AttackUp, _character->ModelRoot());
        SoundManager::PlaySound3D(eSoundName::Skill_AttackPower, _character->Position());
        // Measured from OriginAtk, so an earlier change to Atk doesn't compound: an original 150
        // at 20 percent adds 30.
        _addValue = PercentOf(_character->OriginAtk, _executeValue);
        _character->Atk += _addValue;
        Begin();
    }

    void OnExitByTime() override
    {
        // Takes back the exact amount added, so other changes to Atk survive. The exchange leaves
        // 0, and a repeated call subtracts nothing.
        _character->Atk -= std::exchange(_addValue, 0);
        FxManager::ExitFx3D(eFxID::FX_AttackUp, std::exchange(_fx, nullptr).Get());
    }

    Ref<FxBase> _fx;
    int _addValue = 0;
};

class DodgeSkill final : public ASkillBase {
    void OnInit() override
    {
        Cooldown = 20;
        _durationTime = 0.4f;
        _isUseUpdateByFrame = true;
    }

    void ExecuteByEnter() override
    {
        Begin();
        _character->Model().Roll(true);
        SoundManager::PlaySound3D(eSoundName::Skill_Rolling, _character->Position());
    }

    void OnUpdateByFrame() override { _character->CharacterDodge(); }

    void Exit() override
    {
        _isEnter = false;
        _character->Model().Roll(false);
        // Sleeping the body ends any motion left over from the roll.
        _character->RB().Sleep();
    }
};

std::unique_ptr<ASkillBase> ASkillBase::Create(std::string_view className)
{
    if (className == ShortTypeName<AtkBuffSkill>())
        return std::make_unique<AtkBuffSkill>();
    if (className == ShortTypeName<DodgeSkill>())
        return std::make_unique<DodgeSkill>();
    // The names come from the skill data through CreateSkill, so renaming either class without
    // changing the data ends here.
    Fatal("The tutorial has no skill \"{}\"", className);
}

void ASkillBase::Init(TutorialCharacter& character)
{
    _character = &character;
    OnInit();
}

void ASkillBase::Release()
{
    _character = nullptr;
    OnRelease();
}

} // namespace Velk::Mobile::Tutorial
