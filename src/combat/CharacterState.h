#pragma once

#include "base/Enum.h"

#include <string_view>

namespace Velk::Mobile {

// The values travel between devices.
VELK_ENUM(eCharacterState, Idle, Walk, Run, Attack, Chase, GetBox, SearchBox, DoubleTab, Swipe, Die, Result);

// The parameters and states of the heroes' animation graphs, in matches and in the tutorial alike.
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

// The values of State. Each graph goes to the state of the member's name, or to the first of several ("Attack_1").
VELK_ENUM(eStance, Idle, Run, Attack, Walk);
using enum eStance;

} // namespace AnimKey

// What every character state does on entering, each fixed step and leaving. It ticks only while entered.
class StateCycle {
public:
    virtual ~StateCycle() = default;

    void Enter()
    {
        _isEnter = true;
        OnEnter();
    }

    void FixedUpdate()
    {
        if (_isEnter)
            OnFixedUpdate();
    }

    void Exit()
    {
        _isEnter = false;
        OnExit();
    }

protected:
    virtual void OnEnter() = 0;
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

private:
    bool _isEnter = false;
};

} // namespace Velk::Mobile
