#include "engine/device/FramePacer.h"

#include "engine/scene/Engine.h"

#include <thread>

namespace Velk {
namespace {

constexpr int HurriedFrameRate = 240;

struct HurriedFrame {
    std::optional<std::uint64_t> Number;
};

} // namespace

void FramePacer::Hurry() { Engine::Get<HurriedFrame>().Number = Engine::FrameCount(); }

int FramePacer::NextFrameRate()
{
    const bool isHurried = Engine::Get<HurriedFrame>().Number == Engine::FrameCount();
    return std::max(Engine::TargetFrameRate(), isHurried ? HurriedFrameRate : 0);
}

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
