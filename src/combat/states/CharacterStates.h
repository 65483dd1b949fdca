#pragma once

#include "combat/CharacterState.h"
#include "data/Enums.h"

namespace Velk::Mobile {

class NetworkCharacter;

// One state of a battle character. Every device enters, ticks and leaves it.
class ACharaterState : public StateCycle {
public:
    // The parameters of the heroes' animation graph that the states drive.
    static constexpr std::string_view AnimKEY_State = AnimKey::State;
    static constexpr std::string_view AnimKey_OnDie = AnimKey::OnDie;
    static constexpr std::string_view AnimKey_AtkAnimSpd = AnimKey::AtkAnimSpd;
    static constexpr std::string_view AnimKey_MoveSpd = AnimKey::MoveSpd;
    static constexpr std::string_view AnimKey_OnResult = AnimKey::OnResult;
    static constexpr std::string_view AnimKey_OnAtk = AnimKey::OnAtk;

    using eStance = AnimKey::eStance;

    void Init(NetworkCharacter& character) { _character = &character; }

protected:
    void SetStance(eStance stance) const;

    NetworkCharacter* _character = nullptr;
};

namespace States {

class Idle : public ACharaterState {
protected:
    void OnEnter() override { SetStance(eStance::Idle); }
    void OnFixedUpdate() override;
};

// Standing at a box, which counts the time.
class GetBox final : public Idle {};

class Result final : public Idle {
    void OnEnter() override;
};

class Walk final : public ACharaterState {
    void OnEnter() override { SetStance(eStance::Walk); }
    void OnFixedUpdate() override;
};

class Run final : public ACharaterState {
    void OnEnter() override { SetStance(eStance::Run); }
    void OnFixedUpdate() override;
};

class Chase final : public ACharaterState {
    void OnEnter() override { SetStance(eStance::Run); }
    void OnFixedUpdate() override;
};

// Lasts for one attack after another, until one nears its end with no further one reserved.
class Attack final : public ACharaterState {
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

// Runs the skill of one button, which decides when the state ends.
class ASkillState : public ACharaterState {
protected:
    explicit ASkillState(eNetworkButtonID button) : _button(button) {}

    void OnEnter() override;
    void OnExit() override;

private:
    eNetworkButtonID _button;
};

class DoubleTab final : public ASkillState {
public:
    DoubleTab() : ASkillState(eNetworkButtonID::DoubleTab) {}

private:
    void OnEnter() override;
};

class Swipe final : public ASkillState {
public:
    Swipe() : ASkillState(eNetworkButtonID::Swipe) {}

private:
    void OnExit() override;
};

class Die final : public ACharaterState {
    void OnEnter() override;
};

} // namespace States
} // namespace Velk::Mobile
