#pragma once

#include <chrono>

namespace Velk {

// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    // Brings the next frame forward, for work that goes on a step a frame while the player waits for it.
    static void Hurry();
    // The target rate, unless this frame was told to hurry.
    static int NextFrameRate();

    // Sleeps until the next frame is due and gives the seconds since the last one began.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Velk
