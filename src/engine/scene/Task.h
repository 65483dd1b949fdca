#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Velk {

// Work that goes on over frames: a routine, a tween or a delayed call.
class Task {
public:
    enum class eKind { Routine, Tween, DelayedCall };

    virtual ~Task() = default;
    virtual eKind Kind() const = 0;
    virtual void Advance(float deltaTime) = 0;

    // Safe from inside the task itself: it is freed only at the end of the frame.
    void Stop() { _isStopped = true; }
    bool IsStopped() const { return _isStopped; }

private:
    bool _isStopped = false;
};

// Stops a task or asks after it. The task does not depend on its handle being kept.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const { return Running() != nullptr; }
    bool IsRunningAs(Task::eKind kind) const { return IsRunning() && Running()->Kind() == kind; }

    void Stop() const
    {
        if (const auto task = Running())
            task->Stop();
    }

protected:
    std::shared_ptr<Task> Running() const
    {
        std::shared_ptr<Task> task = _task.lock();
        return task && !task->IsStopped() ? task : nullptr;
    }

private:
    std::weak_ptr<Task> _task;
};

// Advances tasks once a frame in the order in which they were started, beginning with the frame after their start.
class Scheduler {
public:
    void Add(std::shared_ptr<Task> task) { _tasks.push_back(std::move(task)); }

    // Hands over a task that was added during this frame.
    void Remove(const Task& task);

    void BeginFrame() { _dueCount = _tasks.size(); }
    void Advance(float deltaTime);
    void FreeStopped();

private:
    std::vector<std::shared_ptr<Task>> _tasks;
    std::size_t _dueCount = 0;
};

} // namespace Velk
