#pragma once

#include "base/Action.h"
#include "core/Message.h"

#include <utility>

namespace Velk::Mobile {

// Bus subscriptions that end together, so that nobody has to list them a second time.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class Target, class... Methods>
    void Add(Target* target, Methods... methods)
    {
        (Message::AddListener(target, methods), ...);
        _removals.push_back([=] { (Message::RemoveListener(target, methods), ...); });
    }

    void Clear()
    {
        for (const Action& remove : std::exchange(_removals, {}))
            remove();
    }

private:
    std::vector<Action> _removals;
};

} // namespace Velk::Mobile
