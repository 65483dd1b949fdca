/*
 * Hands jobs through a locked queue to one thread, or runs them inside Run when there is no
 * thread; one condition variable signals both new work and finished work.
 */
#include "online/SerialWorker.h"

namespace Velk::Online {

SerialWorker::SerialWorker(bool isThreaded)
{
    if (isThreaded)
        _thread = std::thread(&SerialWorker::Work, this);
}

SerialWorker::~SerialWorker()
{
    if (!_thread.joinable())
        return;
    // Stopping is itself a job, so it takes its turn after those already queued, and the flag
    // changes on the thread that reads it.
    Run([this] { _isStopping = true; });
    _thread.join();
}

void SerialWorker::Run(Action job)
{
    if (!_thread.joinable())
        return job();
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_all();
}

void SerialWorker::WaitUntilIdle()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void SerialWorker::Work()
{
    std::unique_lock lock(_mutex);
    while (!_isStopping) {
        _changed.wait(lock, [this] { return !_jobs.empty(); });
        // The job stays in the queue while it runs, so an empty queue means idle.
        const Action& job = _jobs.front();
        // Released so that the job may itself call Run. Appending to a deque leaves the reference
        // to its front valid.
        lock.unlock();
        job();
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace Velk::Online
