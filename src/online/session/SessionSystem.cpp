/*
 * Passes the frame phases on to the session runners: clean-up and BeginFrame first, then a tick
 * before each fixed step, then the finish. Runners are held as weak entries that may become empty
 * at any time, and RunAll skips those.
 */
#include "online/session/SessionSystem.h"

#include "online/Services.h"
#include "online/session/SessionRunner.h"

namespace Velk::Online {

void SessionSystem::BeginFrame()
{
    // Entries are erased here, outside RunAll's loop, so indexes do not shift during a phase.
    std::erase_if(_runners, [](const Ref<SessionRunner>& runner) { return !runner; });
    RunAll(&SessionRunner::BeginFrame);
}

void SessionSystem::BeforeFixedStep() { RunAll(&SessionRunner::RunTick); }

void SessionSystem::AfterFrame() { RunAll(&SessionRunner::FinishFrame); }

void SessionSystem::Add(SessionRunner& runner) { _runners.emplace_back(runner); }

void SessionSystem::FindRelay(Callback<Result<RelayRoute>> answer) const
{
    if (Finder)
        Finder(FixedRegion, std::move(answer));
    else
        Engine::Get<Services>().FindRelay(FixedRegion, std::move(answer));
}

// By index, because a callback may make the next runner.
void SessionSystem::RunAll(void (SessionRunner::*phase)())
{
    // The size is read again on each pass, so a runner added during a phase still gets that phase.
    for (std::size_t index = 0; index < _runners.size(); ++index) {
        if (SessionRunner* runner = _runners[index].Get())
            (runner->*phase)();
    }
}

} // namespace Velk::Online
