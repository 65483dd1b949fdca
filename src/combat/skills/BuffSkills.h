#pragma once

#include "combat/skills/ASkillBase.h"
#include "core/effects/FxBase.h"
#include "core/sound/SoundName.h"

#include <map>

// The double-tap skills that are open to every hero.
namespace Velk::Mobile {

// Raises one stat by a fifth for two seconds. Used again meanwhile, it only starts those anew.
class AStatBuffSkill : public ASkillBase {
public:
    void ExecuteByEnter() override;

protected:
    void Describe(float cooldown, eSoundName sound, std::initializer_list<eFxID> effects);

    virtual void AddBonus() = 0;
    virtual void RemoveBonus() = 0;

private:
    void OnExitByTime() override;
    void OnRelease() override { EndEffects(); }
    void EndEffects();

    eSoundName _sound = eSoundName::None;
    std::map<eFxID, Ref<FxBase>> _fxs;
};

class AtkSpdBuffSkill final : public AStatBuffSkill {
    void OnInit() override;
    void AddBonus() override;
    void RemoveBonus() override;

    float _addValue = 0;
};

class MoveSpdBuffSkill final : public AStatBuffSkill {
    void OnInit() override;
    void AddBonus() override;
    void RemoveBonus() override;

    float _addValue = 0;
};

class AtkBuffSkill final : public AStatBuffSkill {
    void OnInit() override;
    void AddBonus() override;
    void RemoveBonus() override;

    int _addValue = 0;
};

class HpBuffSkill final : public ASkillBase {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Exit() override { _isEnter = false; }
};

} // namespace Velk::Mobile
