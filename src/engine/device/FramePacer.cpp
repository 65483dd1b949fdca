#include "engine/device/FramePacer.h"

#include <thread>

namespace Velk {

// Deadlines follow one another, so oversleeping does not lower the rate; a late frame is not made up for.
double FramePacer::WaitForFrame(int framesPerSecond)
{
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Velk
