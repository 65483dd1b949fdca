/*
 * Draws smoothed frame time and rate as cyan labels, FPSManager along the bottom edge and
 * FrameChecker along the top. Both feed each frame's real duration through Smoothed and derive the
 * rate from the result, so the figures trail sudden changes.
 */
#include "base/Format.h"
#include "core/ManagerSingleton.h"
#include "engine/device/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

// Two frame-rate displays for developers. Add either to a stage to see it.
namespace Velk::Mobile {
namespace {

// Moves the average a tenth of the way to the latest frame: from 20 ms, a 30 ms frame gives 21 ms.
float Smoothed(float average) { return average + (Engine::RealDeltaTime() - average) * 0.1f; }

} // namespace

// Can also hold the frame rate, and remembers the worst rate of the last quarter of a minute.
class FPSManager final : public Component {
    void Configure(Fields& fields) override
    {
        fields.Read("isFixedFrame", isFixedFrame);
        fields.Read("targetFrameRate", targetFrameRate);
        fields.Read("isShowFrame", isShowFrame);
        fields.Read("fontSize", fontSize);
    }

    void OnCreate() override
    {
        if (isFixedFrame)
            Engine::SetTargetFrameRate(targetFrameRate);
        if (isShowFrame)
            StartRoutine(ForgetWorst());
    }

    Routine ForgetWorst()
    {
        for (;;) {
            co_await WaitSeconds(15);
            // Starts a new period with a value so high that the next ordinary frame rate replaces
            // it.
            worstFps = 1000;
        }
    }

    void OnFrame() override
    {
        if (!isShowFrame)
            return;
        deltaTime = Smoothed(deltaTime);
        const float fps = 1 / deltaTime;
        // The worst is taken from the smoothed rate, so one long frame counts only in part: at
        // 16.7 ms, a 100 ms frame raises the average to about 25 ms and shows as 40 fps, not 10.
        worstFps = std::min(worstFps, fps);
        // With fontSize 2 and a screen 1080 high this is 21.6, and the font size is floored to 21.
        const float height = fontSize * Screen::Height() / 100;
        CanvasSystem::ShowLabel({.Area = {{0, Screen::Height() - height}, Screen::Size()},
                                 .Text = Format("{0:F1}ms ({1:F1}) //worst : {2:F1}", deltaTime * 1000, fps, worstFps),
                                 .FontSize = std::floor(height),
                                 .Tint = Colors::Cyan});
    }

    bool isFixedFrame = false;
    int targetFrameRate = 60;
    bool isShowFrame = false;
    float fontSize = 2; // percent of the screen's height
    float deltaTime = 0;
    float worstFps = 100;
};
VELK_COMPONENT(FPSManager);

class FrameChecker final : public ManagerSingleton<FrameChecker> {
    void OnFrame() override
    {
        _deltaTime = Smoothed(_deltaTime);
        const float height = std::floor(Screen::Height() / 50);
        CanvasSystem::ShowLabel({.Area = {{0, 0}, {Screen::Width(), height}},
                                 .Text = Format("{0:0.0}ms ({1:0.}fps)", _deltaTime * 1000, 1 / _deltaTime),
                                 .FontSize = height,
                                 .Tint = Colors::Cyan});
    }

    float _deltaTime = 0;
};
VELK_COMPONENT(FrameChecker);

} // namespace Velk::Mobile
