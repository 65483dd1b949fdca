#pragma once

#include "base/Log.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>

namespace Velk::Log {

// One kind of line that outside traffic can cause as often as it likes (a refused sign-in, a failed handshake). A kind
// prints a burst of lines, then one for each interval that passes; what is held back meanwhile is counted, and the next
// line that prints says how many. Safe from any thread; keep one for each kind, as a static or a member:
//
//     static Log::Bounded refused;
//     refused.Warning("Refused a sign-in from {}: {}", address, reason);
class Bounded {
public:
    using Clock = std::chrono::steady_clock;

    explicit Bounded(int burst = 10, Clock::duration interval = std::chrono::seconds(6));

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(eLogLevel::Warning, Clock::now(), [&] { return fmt::format(format, std::forward<Args>(args)...); });
    }

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(eLogLevel::Info, Clock::now(), [&] { return fmt::format(format, std::forward<Args>(args)...); });
    }

    // The same at a given moment, for tests. The text is made only when the line prints.
    void Write(eLogLevel level, Clock::time_point now, const std::function<std::string()>& text);

private:
    std::mutex _mutex;
    Clock::duration _interval;
    int _burst;
    double _tokens;
    Clock::time_point _last{};
    bool _started = false;
    long long _dropped = 0;
};

} // namespace Velk::Log
