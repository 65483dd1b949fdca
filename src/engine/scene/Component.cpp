/*
 * Carries a component through creation, work and retirement, and keeps the registry that turns
 * class names into factories. Routines and delayed calls are wrapped as tasks and pass through
 * StartTask, which files a handle with the component and gives the task to the Scheduler; Retire
 * later stops whatever those handles still refer to. OnEnable and OnDisable are called from
 * RefreshWorking, when the combined state flips.
 */
#include "engine/scene/Component.h"

#include "base/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/NodeTree.h"

namespace Velk {
namespace {

class RoutineTask final : public Task {
public:
    RoutineTask(Routine routine, eKind kind) : _routine(std::move(routine)), _kind(kind) {}

    eKind Kind() const override { return _kind; }

    void Advance(float) override
    {
        if (!IsStopped() && _routine.Resume(*this))
            Stop();
    }

private:
    Routine _routine;
    eKind _kind;
};

TaskHandle Launch(Component& owner, Routine routine, Task::eKind kind)
{
    const auto task = std::make_shared<RoutineTask>(std::move(routine), kind);
    const TaskHandle handle = owner.StartTask(task);
    // The task is filed before its first part runs, so a StopRoutines called from inside that part
    // reaches it too. If StartTask refused it, it is already stopped and this does nothing.
    task->Advance(0);
    return handle;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the wait.
Routine CallAfter(float seconds, Action action)
{
    co_await WaitSeconds(seconds);
    action();
}

struct RegisteredClass {
    std::string DottedName;
    ComponentClasses::Factory Make;
};

StringMap<std::vector<RegisteredClass>>& ClassesByBareName()
{
    // Registration runs while static variables are initialized, in no fixed order between .cpp
    // files, so the map is made on first use.
    static StringMap<std::vector<RegisteredClass>> classes;
    return classes;
}

} // namespace

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    RefreshWorking();
}

TaskHandle Component::StartRoutine(Routine routine) { return Launch(*this, std::move(routine), Task::eKind::Routine); }

TaskHandle Component::CallLater(float seconds, Action action)
{
    return Launch(*this, CallAfter(seconds, std::move(action)), Task::eKind::DelayedCall);
}

TaskHandle Component::StartTask(std::shared_ptr<Task> task)
{
    if (!IsAlive()) {
        task->Stop();
        return {};
    }
    // Finished handles are swept out here, which keeps the list from growing with every task ever
    // started.
    std::erase_if(_tasks, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    _tasks.emplace_back(task);
    Engine::Get<Scheduler>().Add(std::move(task));
    return _tasks.back();
}

void Component::Create()
{
    if (IsAlive() && !std::exchange(_isCreated, true))
        OnCreate();
}

void Component::RefreshWorking()
{
    const bool shouldWork = _isCreated && _isEnabled && _node->IsShown();
    // The new state is stored before the callbacks, so a nested call from OnEnable or OnDisable
    // compares against it and does not repeat them.
    if (std::exchange(_isWorking, shouldWork) == shouldWork)
        return;
    if (shouldWork) {
        Engine::Get<NodeTree>().JoinLoops(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::StopTasks(Task::eKind kind)
{
    for (const TaskHandle& task : _tasks)
        if (task.IsRunningAs(kind))
            task.Stop();
}

void Component::Retire()
{
    Expire();
    for (const TaskHandle& task : _tasks)
        task.Stop();
}

bool ComponentClasses::Register(std::string_view typeName, Factory factory)
{
    std::vector<RegisteredClass>& namesakes = ClassesByBareName()[std::string(WithoutNamespace(typeName))];
    namesakes.push_back({'.' + ReplaceAll(typeName, "::", "."), factory});
    // Shortest first, so that Find meets the outer namespace's class before a nested one.
    std::ranges::sort(namesakes, {}, [](const RegisteredClass& entry) { return entry.DottedName.size(); });
    return true;
}

ComponentClasses::Factory ComponentClasses::Find(std::string_view name)
{
    const auto namesakes = ClassesByBareName().find(name.substr(name.rfind('.') + 1));
    if (namesakes == ClassesByBareName().end())
        return nullptr;
    for (const auto& [dottedName, make] : namesakes->second)
        if (dottedName.ends_with(name) && dottedName[dottedName.size() - name.size() - 1] == '.')
            return make;
    return nullptr;
}

} // namespace Velk
