/*
 * Declares the base of the tutorial character's states: a factory by state, hooks for entering and
 * releasing, and a helper that sets the animation stance.
 */
#pragma once

#include "combat/CharacterState.h"

namespace Velk::Mobile {
class TutorialCharacter;
}

namespace Velk::Mobile::Tutorial {

// One thing that a tutorial character can be doing.
class ACharaterState : public StateCycle {
public:
    static constexpr std::string_view AnimKEY_State = AnimKey::State;
    static constexpr std::string_view AnimKEY_OnDodge = AnimKey::OnDodge;
    static constexpr std::string_view AnimKEY_OnDie = AnimKey::OnDie;
    static constexpr std::string_view AnimKey_AtkAnimSpd = AnimKey::AtkAnimSpd;

    static std::unique_ptr<ACharaterState> Create(eCharacterState state);

    void Init(TutorialCharacter& character);
    void Release();

protected:
    virtual void OnInit() {}
    void OnEnter() override {}
    virtual void OnRelease() {}

    void Animate(AnimKey::eStance stance) const;

    // Not owned. It is null before Init and again after Release, so the hooks that use it must run
    // in between.
    TutorialCharacter* _character = nullptr;
};

} // namespace Velk::Mobile::Tutorial
