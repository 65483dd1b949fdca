#pragma once

#include "base/Enum.h"

namespace Velk::Mobile {

// The values travel between devices.
VELK_ENUM(eCharacterState, Idle, Walk, Run, Attack, Chase, GetBox, SearchBox, DoubleTab, Swipe, Die, Result);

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
