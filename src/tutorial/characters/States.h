#pragma once

#include "combat/CharacterState.h"

namespace Velk::Mobile {
class TutorialCharacter;
}

namespace Velk::Mobile::Tutorial {

// One thing that a tutorial character can be doing.
class ACharaterState : public StateCycle {
public:
    static constexpr std::string_view AnimKEY_State = "State";
    static constexpr std::string_view AnimKEY_OnDodge = "OnDodge";
    static constexpr std::string_view AnimKEY_OnDie = "OnDie";
    static constexpr std::string_view AnimKey_AtkAnimSpd = "AtkAnimSpd";

    static std::unique_ptr<ACharaterState> Create(eCharacterState state);

    void Init(TutorialCharacter& character);
    void Release();

protected:
    enum class eGait { Idle, Run, Attack, Walk };

    virtual void OnInit() {}
    void OnEnter() override {}
    virtual void OnRelease() {}

    void Animate(eGait gait) const;

    TutorialCharacter* _character = nullptr;
};

} // namespace Velk::Mobile::Tutorial
