#include "engine/scene/Task.h"

#include <algorithm>

namespace Velk {

void Scheduler::Remove(const Task& task)
{
    const auto found =
        std::ranges::find(_tasks.begin() + _dueCount, _tasks.end(), &task, [](const auto& p) { return p.get(); });
    if (found != _tasks.end())
        _tasks.erase(found);
}

void Scheduler::Advance(float deltaTime)
{
    for (std::size_t i = 0; i < _dueCount; ++i)
        if (Task& task = *_tasks[i]; !task.IsStopped())
            task.Advance(deltaTime);
}

void Scheduler::FreeStopped()
{
    // A routine's locals may start new tasks as they are destroyed, so they go only once the list is whole again.
    std::vector<std::shared_ptr<Task>> stopped;
    for (std::shared_ptr<Task>& task : _tasks)
        if (task->IsStopped())
            stopped.push_back(std::move(task));
    std::erase(_tasks, nullptr);
    _dueCount = 0;
}

} // namespace Velk
