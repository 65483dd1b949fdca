#pragma once

#include "base/Json.h"
#include "engine/device/Traffic.h"

#include <chrono>

namespace Velk::Drive {

// What the frames since the last report cost.
class FrameStats {
public:
    void BeginFrame();
    void EndFrame(double gameSeconds);

    // Draw calls and triangles are those of the heaviest frame; world triangles leave out the screens. Pages opened
    // are counted over all frames.
    Json Report() const;
    // The report, after which the count starts again.
    Json TakeReport();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
    Clock::time_point _frameStart;
    std::vector<double> _frameMilliseconds;
    double _gameSeconds = 0;
    long _drawCalls = 0;
    long _triangles = 0;
    long _worldTriangles = 0;
    long _pagesOpened = 0;
    Traffic _traffic;
};

// What the process holds now: in memory pages, and in blocks it has allocated and not freed.
double ResidentMegabytes();
double HeapMegabytes();

// The value below which that share of the samples lies; 0 when there are none.
double Percentile(std::vector<double> samples, double share);

} // namespace Velk::Drive
