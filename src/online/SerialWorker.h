#pragma once

#include "base/Action.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Velk::Online {

// Runs jobs one at a time in the order given: on a thread of its own, or at once where nothing waits for a network.
class SerialWorker {
public:
    explicit SerialWorker(bool isThreaded);
    // Finishes the jobs it was given.
    ~SerialWorker();

    void Run(Action job);
    void WaitUntilIdle();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Action> _jobs;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace Velk::Online
