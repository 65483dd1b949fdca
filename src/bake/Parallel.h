#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Velk::Bake {

// Calls `work(index)` for every index below `count`, spread over the processor's cores. Exceptions reach the caller.
template <typename Work>
void ParallelFor(std::size_t count, const Work& work)
{
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace Velk::Bake
