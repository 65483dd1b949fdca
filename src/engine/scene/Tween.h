#pragma once

#include "base/Action.h"
#include "base/Math.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Task.h"

#include <type_traits>

namespace Velk {

class Component;
class Node;
class TweenTask;

enum class eLoop { Restart, Yoyo };

// A change over game time. It begins with the next frame, so it can be shaped right after it is made:
//     TweenScale(*this, *_view, Vec3(1), 0.15f).Ease(eEase::OutBack).OnComplete([this] { ... });
// It goes on while its owner is hidden and ends, without completing, when the owner is destroyed.
class Tween : public TaskHandle {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // Calls apply with the eased progress, from 0 to 1.
    Tween(Component& owner, float seconds, Callback<float> apply);

    // OutQuad unless set.
    Tween Ease(eEase ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, eLoop loop = eLoop::Restart) const;
    Tween OnBegin(Action action) const;
    Tween OnComplete(Action action) const;

    // Jumps to the end and completes.
    void Finish() const;

private:
    friend class Sequence;

    std::shared_ptr<TweenTask> State() const;
};

// Tweens, pauses and calls on one time line, stopped and looped as one.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Component& owner);

    // After everything so far.
    Sequence Then(const Tween& tween) const;
    // Beside the one added last.
    Sequence With(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Action action) const;

private:
    Sequence Insert(std::shared_ptr<TweenTask> step, bool isAfterAll) const;
};

template <class T>
Tween TweenValue(Component& owner, T from, T to, float seconds, std::type_identity_t<Callback<T>> set)
{
    return Tween(owner, seconds,
                 [=, set = std::move(set)](float t) { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); });
}

// From whatever get gives when the tween begins.
template <class T>
Tween TweenTo(Component& owner, std::type_identity_t<std::function<T()>> get, std::type_identity_t<Callback<T>> set,
              T to, float seconds)
{
    return Tween(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from)
            from = get();
        set(t == 1 ? to : static_cast<T>(*from + (to - *from) * t));
    });
}

Tween TweenScale(Component& owner, Node& node, Vec3 to, float seconds);
Tween TweenPosition(Component& owner, Node& node, Vec3 to, float seconds);
Tween TweenLocalPosition(Component& owner, Node& node, Vec3 to, float seconds);
// Turns by these Euler angles, which may exceed a full turn.
Tween TweenTurn(Component& owner, Node& node, Vec3 degrees, float seconds);

struct Shake {
    float Strength = 1;
    int Vibrato = 10;      // swings a second
    float Randomness = 90; // how far a swing may stray from the opposite of the one before, in degrees
    bool FadesOut = true;
};

// Shakes the local position across the node's own X and Y, and ends where it began.
Tween TweenShake(Component& owner, Node& node, float seconds, Shake shake);

} // namespace Velk
