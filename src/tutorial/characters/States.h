#pragma once

#include "combat/CharacterState.h"

namespace Velk::Mobile {
class TutorialCharacter;
}

namespace Velk::Mobile::Tutorial {

// One thing that a tutorial character can be doing.
class ACharaterState {
public:
    static constexpr std::string_view AnimKEY_State = "State";
    static constexpr std::string_view AnimKEY_OnDodge = "OnDodge";
    static constexpr std::string_view AnimKEY_OnDie = "OnDie";
    static constexpr std::string_view AnimKey_AtkAnimSpd = "AtkAnimSpd";

    static std::unique_ptr<ACharaterState> Create(eCharacterState state);
    virtual ~ACharaterState() = default;

    void Init(TutorialCharacter& character);
    void Enter();
    void FixedUpdate();
    void Exit();
    void Release();

protected:
    enum class eGait { Idle, Run, Attack, Walk };

    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}
    virtual void OnRelease() {}

    void Animate(eGait gait) const;

    TutorialCharacter* _character = nullptr;

private:
    bool _isEnter = false;
};

} // namespace Velk::Mobile::Tutorial
