#include "base/Install.h"
#include "bench/Benchmark.h"
#include "driver/Driver.h"

namespace Velk::Bench {
namespace {

// Simulated time holds the fixed waits and a frame for each step, and processor time the work. A real launch overlaps
// the two, so their sum is an upper bound.
VELK_BENCHMARK("launch")
{
    Drive::Driver driver;
    driver.Include(Install::SourceFolder() / "tests/scenarios/steps/first-lobby.steps");

    const auto isUsable = [] {
        return Drive::Driver::FindShown("LobbyMainUI") && !Drive::Driver::FindShown("_fadeMainImg");
    };
    const double work = CpuMilliseconds([&] {
        driver.Restart();
        if (!driver.RunUntil(isUsable))
            Fatal("The lobby did not open");
    });
    Report("launch to lobby, waiting", Engine::RealTime(), "s");
    Report("launch to lobby, working", work / 1000, "s");
    Report("launch to lobby", Engine::RealTime() + work / 1000, "s", Goal::AtMost(3));
}

} // namespace
} // namespace Velk::Bench
