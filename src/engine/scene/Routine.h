#pragma once

#include "engine/scene/Task.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace Velk {

// A coroutine that is spread over frames. Start one with Component::StartRoutine, or co_await it from another.
// Write routines as member functions that take their arguments by value: a reference or a lambda's captures would be
// gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::function<bool()> IsWaitOver;
        Routine* Inner = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine();

    // Runs on to the next wait unless the task has been stopped. True once the routine has returned.
    bool Resume(const Task& task);

    bool await_ready() const { return false; }
    void await_suspend(Handle outer) { outer.promise().Inner = this; }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// Goes on at once if the condition holds; otherwise tests it once every frame.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Handle routine) { routine.promise().IsWaitOver = std::move(_condition); }
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};

WaitUntil NextFrame();

// Game time, and at least one frame.
WaitUntil WaitSeconds(float seconds);

} // namespace Velk
