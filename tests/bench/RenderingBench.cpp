/*
 * Plays one skirmish in an offscreen window and reports what a frame costs, first drawn and then
 * only stepped. The fixed seed and the manual clock give each run the same start. Sixty drawn
 * frames come first and stay out of the figures. Nothing waits between frames, so the rate is what
 * the machine can reach.
 */
#include "base/Install.h"
#include "bench/Benchmark.h"
#include "engine/device/DrawCounts.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Stage.h"

#include <ctime>

namespace Velk::Bench {
namespace {

VELK_BENCHMARK("rendering")
{
    const IVec2 size(540, 960);
    const std::unique_ptr<Window> window = *Window::OpenOffscreen(size);
    const ManualClock clock(DateTime(2025, 3, 5, 9));
    Engine engine(
        {.ResourceRoots = {Install::AssetFolder(), Install::BakedFolder(), Install::SourceFolder() / "tests/assets"},
         .Clock = clock,
         .Seed = 1});
    Engine::Add<Screen>().SetWindowSize(size);
    Stage::Open("Stages/Developer/Skirmish");

    const auto play = [&](int frames, bool isDrawn) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.Step(Engine::FixedDeltaTime);
            if (isDrawn) {
                window->Draw();
                window->Present();
            }
        }
    };
    play(60, true);

    constexpr int Frames = 600;
    // The assignment yields the engine's own counts, so this clears those of the first frames and
    // then follows the live object.
    const DrawCounts& counts = Engine::Get<DrawCounts>() = {};
    // `std::clock` adds up the processor time of all the process's threads, which the main
    // thread's figure leaves out.
    const std::clock_t cpuBefore = std::clock();
    double mainThread = 0;
    const double wall = WallMilliseconds([&] { mainThread = CpuMilliseconds([&] { play(Frames, true); }); });
    const double allThreads = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    // 600 frames in 10,000 ms of wall time make 60 frames/s, just the goal.
    Report("skirmish of twelve at 540 x 960", 1000 * Frames / wall, "frames/s", Goal::AtLeast(60));
    Report("its frame on the main thread", mainThread / Frames, "ms");
    Report("its frame on all threads", allThreads / Frames, "ms");
    Report("its draw calls", static_cast<double>(counts.DrawCalls) / Frames, "", Goal::AtMost(100));
    Report("its triangles", static_cast<double>(counts.Triangles) / Frames, "");
    // Goes on from the battle that the drawn frames left, after the draw counts were read.
    Report("its step, undrawn", CpuMilliseconds([&] { play(Frames, false); }) / Frames, "ms", Goal::AtMost(0.25));
}

} // namespace
} // namespace Velk::Bench
