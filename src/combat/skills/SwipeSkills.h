#pragma once

#include "combat/CharacterState.h"
#include "combat/skills/ASkillBase.h"

// The swipe skills, all open to every hero.
namespace Velk::Mobile {

// The only one that stays in the Swipe state, where shots and blows do no harm.
class DodgeSkill final : public ASkillBase {
    static constexpr std::string_view AnimKEY_OnDodge = AnimKey::OnDodge;

    void OnInit() override;
    void ExecuteByEnter() override;
    void OnUpdateByFrame() override;
    void Exit() override;
};

class FlashSkill final : public ASkillBase {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Exit() override;
};

// Looks like a blink, but it is a double that appears over there.
class DummySkill final : public ASkillBase {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Exit() override { _isEnter = false; }
};

class HideSkill final : public ASkillBase {
    void OnInit() override;
    void ExecuteByEnter() override;
    void OnExitByTime() override;
};

// The effect itself is the wall.
class BarrierSkill final : public ASkillBase {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Exit() override { _isEnter = false; }
};

} // namespace Velk::Mobile
