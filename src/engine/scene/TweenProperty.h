#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

#include <functional>

namespace Velk {

// From the property's value when the tween begins, through its getter and setter, for as long as its object lives.
template <class Target, class T>
Tween TweenProperty(Component& owner, Target& object, T (Target::*get)() const, void (Target::*set)(T), T to,
                    float seconds)
{
    const Ref<Target> target(object);
    const auto read = [=] { return target ? std::invoke(get, *target) : to; };
    const auto write = [=](T value) {
        if (target)
            std::invoke(set, *target, value);
    };
    return TweenTo<T>(owner, read, write, to, seconds);
}

} // namespace Velk
