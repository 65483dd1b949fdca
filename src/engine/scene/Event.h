#pragma once

#include "base/Action.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Velk {

// A list of listeners, called in the order in which they were added. A listener with an owner dies with it.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> handler) { _listeners.push_back({nullptr, nullptr, std::move(handler)}); }

    void Add(const Tracked* owner, Callback<Args...> handler)
    {
        std::erase_if(_listeners, [](const Listener& listener) { return listener.IsOrphan(); });
        _listeners.push_back({owner, owner, std::move(handler)});
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method)
    {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(const Tracked* owner)
    {
        std::erase_if(_listeners, [owner](const Listener& listener) { return listener.Identity == owner; });
    }

    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }

    // Handlers may add and remove listeners; that takes effect from the next call.
    void Raise(Args... args) const
    {
        for (const Listener& listener : std::vector(_listeners))
            if (!listener.IsOrphan())
                listener.Handler(args...);
    }

private:
    struct Listener {
        bool IsOrphan() const { return Identity && !Owner; }

        const Tracked* Identity;
        Ref<const Tracked> Owner;
        Callback<Args...> Handler;
    };

    std::vector<Listener> _listeners;
};

} // namespace Velk
