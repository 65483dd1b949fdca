#pragma once

#include <functional>

namespace Velk {

using Action = std::function<void()>;

template <class... Args>
using Callback = std::function<void(Args...)>;

// Calls a callback that may be empty.
template <class... Params, class... Args>
void CallIfSet(const std::function<void(Params...)>& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace Velk
