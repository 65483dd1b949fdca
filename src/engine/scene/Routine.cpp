/*
 * Drives nested coroutines from the outermost one: Resume first lets the inner routine or the wait
 * finish, then runs the body to its next suspension.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Engine.h"

namespace Velk {

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool Routine::Resume(const Task& task)
{
    promise_type& promise = _handle.promise();
    do {
        const bool isReady = promise.Inner ? promise.Inner->Resume(task) : !promise.IsWaitOver || promise.IsWaitOver();
        if (!isReady || task.IsStopped())
            return false;
        // Clears the finished wait first, because the body sets the next one as it suspends.
        promise = {};
        _handle.resume();
    } while (promise.Inner);
    // Reached when the body awaits no further routine.
    return _handle.done();
}

WaitUntil NextFrame()
{
    return WaitUntil([frame = Engine::FrameCount()] { return Engine::FrameCount() > frame; });
}

WaitUntil WaitSeconds(float seconds)
{
    return WaitUntil([frame = Engine::FrameCount(), end = Engine::Time() + seconds - Engine::TimeTolerance] {
        return Engine::FrameCount() > frame && Engine::Time() >= end;
    });
}

} // namespace Velk
