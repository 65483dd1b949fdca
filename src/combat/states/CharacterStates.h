#pragma once

#include "combat/CharacterState.h"
#include "data/Enums.h"

namespace Velk::Mobile {

class NetworkCharacter;

// The parameters and states of the heroes' animation graph.
namespace AnimKey {

constexpr std::string_view State = "State";
constexpr std::string_view AtkAnimSpd = "AtkAnimSpd";
constexpr std::string_view MoveSpd = "MoveSpd";
constexpr std::string_view InherenceID = "InherenceID";
constexpr std::string_view OnAtk = "OnAtk";
constexpr std::string_view OnDodge = "OnDodge";
constexpr std::string_view OnInherence = "OnInherence";
constexpr std::string_view OnDie = "OnDie";
constexpr std::string_view OnResult = "OnResult";

// The values of State.
enum eStance { Idle, Run, Attack, Walk };

} // namespace AnimKey

// One state of a battle character. Every device enters, ticks and leaves it.
class ACharaterState : public StateCycle {
public:
    void Init(NetworkCharacter& character) { _character = &character; }

protected:
    void SetStance(AnimKey::eStance stance) const;

    NetworkCharacter* _character = nullptr;
};

namespace States {

class Idle : public ACharaterState {
protected:
    void OnEnter() override { SetStance(AnimKey::Idle); }
    void OnFixedUpdate() override;
};

// Standing at a box, which counts the time.
class GetBox final : public Idle {};

class Result final : public Idle {
    void OnEnter() override;
};

class Walk final : public ACharaterState {
    void OnEnter() override { SetStance(AnimKey::Walk); }
    void OnFixedUpdate() override;
};

class Run final : public ACharaterState {
    void OnEnter() override { SetStance(AnimKey::Run); }
    void OnFixedUpdate() override;
};

class Chase final : public ACharaterState {
    void OnEnter() override { SetStance(AnimKey::Run); }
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
