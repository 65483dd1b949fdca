/*
 * Runs the game frame by frame and owns the objects that live as long as the run. Step advances
 * the clocks, then takes systems, posted actions, fixed steps, nodes and tasks through one frame
 * in a set order, and frees destroyed nodes at its end. Objects are found by a slot number per
 * class; those that are systems also stand in a list sorted by Order, which RunSystems goes
 * through for each phase.
 */
#include "engine/scene/Engine.h"

#include "engine/scene/NodeTree.h"
#include "engine/scene/Resources.h"

#include <atomic>

namespace Velk {
namespace {

// Beyond this the game slows down rather than spend ever longer frames catching up.
constexpr double LongestFrame = 1.0 / 3;

} // namespace

void MainThreadQueue::Post(Action action)
{
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::RunPosted()
{
    std::unique_lock lock(_mutex);
    // The list is taken out and the lock released before anything runs, so an action may itself
    // call Post; what it posts waits for the next RunPosted.
    const std::vector<Action> actions = std::exchange(_actions, {});
    lock.unlock();
    for (const Action& action : actions)
        action();
}

Engine::Engine(Setup setup) : _setup(std::move(setup)), _random(_setup.Seed), _cosmeticRandom(~_setup.Seed)
{
    if (_current)
        Fatal("An engine is already running");
    // Must precede the Add calls, which reach the engine through Current.
    _current = this;
    Add<Resources>(_setup.ResourceRoots);
    Add<NodeTree>();
    Add<Scheduler>();
}

Engine::~Engine()
{
    // Nodes go first, while the systems they may use still exist.
    Get<NodeTree>().DestroyAll();
    while (!_members.empty()) {
        Member youngest = std::move(_members.back());
        _members.pop_back();
        youngest.Instance.reset();
        _slots[youngest.Slot] = nullptr;
    }
    _current = nullptr;
}

void Engine::Step(double realSeconds)
{
    // A stall of one second at scale 1 moves game time by a third of a second, while real time
    // gets the full second.
    const double gameSeconds = std::min(realSeconds, LongestFrame) * _timeScale;
    ++_frameCount;
    _realTime += realSeconds;
    _realDeltaTime = static_cast<float>(realSeconds);
    _time += gameSeconds;
    _deltaTime = static_cast<float>(gameSeconds);

    NodeTree& tree = Get<NodeTree>();
    Scheduler& scheduler = Get<Scheduler>();
    scheduler.BeginFrame();
    RunSystems(&System::BeginFrame);
    _mainThread->RunPosted();
    RunFixedSteps();
    tree.RunFrame();
    scheduler.Advance(_deltaTime);
    RunSystems(&System::AfterFrame);
    tree.RunLateFrame();
    RunSystems(&System::EndFrame);
    tree.FreeDestroyed();
    Get<Resources>().AfterNodesFreed();
}

void Engine::Draw()
{
    RunSystems(&System::PrepareDraw);
    RunSystems(&System::Draw);
}

float Engine::FixedStepFraction()
{
    const Engine& engine = Current();
    // At 0.025 s with one step done this is 1.5 - 1 = 0.5. TimeTolerance can let a step run
    // slightly early, which would make it negative without the clamp.
    return Clamp01(
        static_cast<float>(engine._time * FixedStepsPerSecond - static_cast<double>(engine._fixedStepCount)));
}

std::size_t Engine::NextSlot()
{
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void Engine::Adopt(Member member)
{
    _slots.resize(std::max(_slots.size(), member.Slot + 1));
    if (_slots[member.Slot])
        Fatal("The engine was given two objects of one class");
    _slots[member.Slot] = member.Instance.get();
    // Inserting at the upper bound keeps systems of equal Order in the order they were added.
    if (System* system = member.AsSystem)
        _systems.insert(std::ranges::upper_bound(_systems, system->Order(), {}, &System::Order), system);
    _members.push_back(std::move(member));
}

// A system that is made during a phase joins with the next one.
void Engine::RunSystems(void (System::*phase)())
{
    // Goes through a copy, since a phase may add a system and so reallocate the list.
    for (System* system : std::vector(_systems))
        (system->*phase)();
}

void Engine::RunFixedSteps()
{
    const float frameDeltaTime = std::exchange(_deltaTime, FixedDeltaTime);
    // Counted from the total time, not summed frame by frame, so rounding does not pile up. At
    // 0.05 s three steps are due; if one is done, two run now, and a short frame may run none.
    const auto dueCount = static_cast<std::uint64_t>((_time + TimeTolerance) * FixedStepsPerSecond);
    for (; _fixedStepCount < dueCount; ++_fixedStepCount) {
        RunSystems(&System::BeforeFixedStep);
        Get<NodeTree>().RunFixedStep();
        RunSystems(&System::AfterFixedStep);
    }
    _deltaTime = frameDeltaTime;
}

} // namespace Velk
