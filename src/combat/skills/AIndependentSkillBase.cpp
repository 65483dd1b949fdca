/*
 * Runs a skill as a chain of coroutines: waiting, a closing step, acting, another closing step,
 * then Despawn. Tick counts physics steps in _stepsDue and NextStep uses them up. OnInit must
 * supply the plan before Enter.
 */
#include "combat/skills/AIndependentSkillBase.h"

#include "engine/scene/Engine.h"

namespace Velk::Mobile {

void AIndependentSkillBase::Enter()
{
    _stepsDue = 0;
    StartRoutine(EnterWaitActMotion());
}

WaitUntil AIndependentSkillBase::NextStep()
{
    // From 0 the count falls to -1 and waits for one Tick; with three steps due it falls to 2 and
    // goes on at once.
    --_stepsDue;
    return WaitUntil([this] { return _stepsDue >= 0; });
}

Routine AIndependentSkillBase::EnterWaitActMotion()
{
    // Added steps can end a hair below WaitTime; the tolerance avoids an extra step for that.
    for (float elapsed = 0; elapsed < _plan.WaitTime - Engine::TimeTolerance;) {
        co_await NextStep();
        elapsed += Engine::FixedDeltaTime;
        CallIfSet(_plan.WaitAct, elapsed);
    }
    co_await ExitWaitActMotion();
    co_await EnterDuration();
}

Routine AIndependentSkillBase::ExitWaitActMotion() { co_await NextStep(); }

Routine AIndependentSkillBase::EnterDuration()
{
    // Steps left over from the wait are dropped, so acting starts with a fresh one.
    _stepsDue = 0;
    float elapsed = 0;
    int count = 0;
    do {
        co_await NextStep();
        elapsed += Engine::FixedDeltaTime;
        // The first step acts at once. With an ActTime of 0.5, the next turns come after 0.5 and 1
        // second; with 0, each step acts.
        if (elapsed > _plan.ActTime * static_cast<float>(count)) {
            ++count;
            CallIfSet(_plan.DurAct, elapsed);
        }
    } while (elapsed < _plan.TotalTime);
    co_await ExitDuration();
}

Routine AIndependentSkillBase::ExitDuration()
{
    co_await NextStep();
    Despawn();
}

} // namespace Velk::Mobile
