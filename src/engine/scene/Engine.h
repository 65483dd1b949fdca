#pragma once

#include "base/Action.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/TypeName.h"
#include "engine/scene/System.h"

#include <memory>
#include <mutex>

namespace Velk {

// Hands actions from any thread to the main one, which runs them in order at the start of its next frame.
class MainThreadQueue {
public:
    void Post(Action action);
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<Action> _actions;
};

// One run of the game: its time, its chance, its systems and its tree of nodes. There is one at a time, and whatever
// is to last exactly as long as the run is kept in it (see Get), never in a static variable.
class Engine {
public:
    static constexpr int FixedStepsPerSecond = 60;
    static constexpr float FixedDeltaTime = 1.0f / FixedStepsPerSecond;
    // Absorbs rounding, so that thirty frames of 1/60 s do end a wait of half a second.
    static constexpr double TimeTolerance = 1e-5;

    struct Setup {
        std::vector<Path> ResourceRoots;
        Path DataFolder;
        const WallClock& Clock;
        std::uint64_t Seed = 0;
        Velk::Settings Settings;
    };

    explicit Engine(Setup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame that took this long.
    void Step(double realSeconds);
    void Draw();

    // Game time: scaled, and a long stall counts as a short one. In a fixed step DeltaTime is FixedDeltaTime.
    static float DeltaTime() { return Current()._deltaTime; }
    static double Time() { return Current()._time; }
    static float RealDeltaTime() { return Current()._realDeltaTime; }
    static double RealTime() { return Current()._realTime; }
    static std::uint64_t FrameCount() { return Current()._frameCount; }
    // How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction();

    static float TimeScale() { return Current()._timeScale; }
    static void SetTimeScale(float scale) { Current()._timeScale = scale; }
    static int TargetFrameRate() { return Current()._targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Current()._targetFrameRate = framesPerSecond; }

    static const WallClock& Clock() { return Current()._setup.Clock; }
    static DateTime UtcNow() { return Clock().UtcNow(); }
    static DateTime LocalNow() { return Clock().LocalNow(); }

    static Random& GetRandom() { return Current()._random; }
    // For what is only seen or heard, so that drawing or not drawing leaves the game's own numbers alone.
    static Random& GetCosmeticRandom() { return Current()._cosmeticRandom; }

    static const Path& DataFolder() { return Current()._setup.DataFolder; }
    static const Settings& GetSettings() { return Current()._setup.Settings; }

    // Other threads keep the shared queue, which stays safe to post to after the run has ended.
    static std::shared_ptr<MainThreadQueue> MainThread() { return Current()._mainThread; }
    static void Post(Action action) { Current()._mainThread->Post(std::move(action)); }

    // The run's one T, made on first use unless it was added. A System also takes part in every frame from then on.
    // They are destroyed after all nodes, the youngest first.
    template <class T>
    static T& Get()
    {
        if (T* found = Find<T>())
            return *found;
        if constexpr (std::is_default_constructible_v<T>)
            return Add<T>();
        else
            Fatal("The engine was given no {}", TypeName<T>());
    }

    template <class T>
    static T* Find()
    {
        const std::vector<void*>& slots = Current()._slots;
        return SlotOf<T>() < slots.size() ? static_cast<T*>(slots[SlotOf<T>()]) : nullptr;
    }

    template <class T, class... Args>
    static T& Add(Args&&... args)
    {
        const auto instance = std::make_shared<T>(std::forward<Args>(args)...);
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>)
            system = instance.get();
        Current().Adopt({instance, SlotOf<T>(), system});
        return *instance;
    }

    static bool IsRunning() { return _current != nullptr; }

    static Engine& Current()
    {
        if (!_current)
            Fatal("No engine is running");
        return *_current;
    }

private:
    struct Member {
        std::shared_ptr<void> Instance;
        std::size_t Slot;
        System* AsSystem;
    };

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    void Adopt(Member member);
    void RunSystems(void (System::*phase)());
    void RunFixedSteps();

    static inline Engine* _current = nullptr;

    Setup _setup;
    Random _random;
    Random _cosmeticRandom;
    std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
    std::vector<Member> _members;
    std::vector<void*> _slots;
    std::vector<System*> _systems;

    double _time = 0;
    double _realTime = 0;
    std::uint64_t _frameCount = 0;
    std::uint64_t _fixedStepCount = 0;
    float _deltaTime = 0;
    float _realDeltaTime = 0;
    float _timeScale = 1;
    int _targetFrameRate = 60;
};

} // namespace Velk
