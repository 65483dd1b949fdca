#pragma once

#include "base/TypeName.h"
#include "core/BaseMessage.h"
#include "engine/scene/Ref.h"

#include <array>
#include <bit>
#include <functional>
#include <optional>

namespace Velk::Mobile {

// The bus through which screens, scenes and services talk without knowing one another. Handlers run inside Send, in
// the order of subscription.
class Message {
public:
    template <class Target, class Owner, std::derived_from<BaseMessage> T>
    static void AddListener(Target* target, void (Owner::*method)(const T&))
    {
        if (!target || !method)
            return;
        Owner* owner = target;
        Handler handler{Identify(owner, method),
                        [=](const void* record) { (owner->*method)(*static_cast<const T*>(record)); }};
        if constexpr (std::derived_from<Target, Tracked>)
            handler.Lifetime.emplace(target);
        Add(TypeName<T>(), std::move(handler));
    }

    // A component that is destroyed hears nothing more; any other subscriber must leave before it goes.
    template <class Target, class Owner, std::derived_from<BaseMessage> T>
    static void RemoveListener(Target* target, void (Owner::*method)(const T&))
    {
        Remove(TypeName<T>(), Identify<Owner>(target, method));
    }

    template <std::derived_from<BaseMessage> T>
    static void Send(const T& record)
    {
        Deliver(TypeName<T>(), &record);
    }

private:
    struct Identity {
        const void* Target;
        std::array<std::uintptr_t, 2> Method;

        bool operator==(const Identity&) const = default;
    };

    struct Handler {
        bool IsOrphan() const { return Lifetime && !*Lifetime; }

        Identity Id;
        std::function<void(const void*)> Call;
        std::optional<Ref<const Tracked>> Lifetime;
    };

    struct Table;

    template <class Owner, class Method>
    static Identity Identify(const Owner* target, Method method)
    {
        return {target, std::bit_cast<decltype(Identity::Method)>(method)};
    }

    static void Add(std::string_view key, Handler handler);
    static void Remove(std::string_view key, const Identity& id);
    static void Deliver(std::string_view key, const void* record);
};

} // namespace Velk::Mobile
