#include "driver/FrameStats.h"

#include "base/Rounding.h"
#include "engine/device/DrawCounts.h"
#include "engine/scene/Engine.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace Velk::Drive {

void FrameStats::BeginFrame()
{
    Engine::Get<DrawCounts>() = {};
    _frameStart = Clock::now();
}

void FrameStats::EndFrame(double gameSeconds)
{
    _frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - _frameStart).count());
    _gameSeconds += gameSeconds;
    _drawCalls = std::max(_drawCalls, Engine::Get<DrawCounts>().DrawCalls);
    _triangles = std::max(_triangles, Engine::Get<DrawCounts>().Triangles);
    _worldTriangles = std::max(_worldTriangles, Engine::Get<DrawCounts>().WorldTriangles);
    _pagesOpened += Engine::Get<DrawCounts>().PagesOpened;
    const Traffic traffic = std::exchange(Engine::Get<Traffic>(), {});
    _traffic.BytesSent += traffic.BytesSent;
    _traffic.BytesReceived += traffic.BytesReceived;
}

Json FrameStats::Report() const
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Json{
        {"frames", _frameMilliseconds.size()},
        {"game_seconds", RoundToDecimals(_gameSeconds, 3)},
        {"wall_seconds", RoundToDecimals(std::chrono::duration<double>(Clock::now() - _start).count(), 3)},
        {"frame_ms_p50", RoundToDecimals(Percentile(_frameMilliseconds, 0.5), 3)},
        {"frame_ms_p99", RoundToDecimals(Percentile(_frameMilliseconds, 0.99), 3)},
        {"draw_calls", _drawCalls},
        {"triangles", _triangles},
        {"world_triangles", _worldTriangles},
        {"pages_opened", _pagesOpened},
        {"peak_rss_mb", usage.ru_maxrss / 1024},
        {"rss_mb", RoundToDecimals(ResidentMegabytes(), 1)},
        {"heap_mb", RoundToDecimals(HeapMegabytes(), 1)},
        {"bytes_sent", _traffic.BytesSent},
        {"bytes_received", _traffic.BytesReceived},
    };
}

Json FrameStats::TakeReport()
{
    Json report = Report();
    *this = {};
    return report;
}

double ResidentMegabytes()
{
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[std::max(CeilToInt(share * static_cast<double>(samples.size())), 1) - 1];
}

} // namespace Velk::Drive
