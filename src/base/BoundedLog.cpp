/*
 * Limits log lines with a bucket of tokens that starts full, refills with time and pays one token
 * for each printed line.
 */
#include "base/BoundedLog.h"

#include "base/Strings.h"

#include <algorithm>
#include <utility>

namespace Velk::Log {

Bounded::Bounded(int burst, Clock::duration interval) : _interval(interval), _burst(burst), _tokens(burst) {}

void Bounded::Write(eLogLevel level, Clock::time_point now, const std::function<std::string()>& text)
{
    long long dropped = 0;
    {
        const std::scoped_lock lock(_mutex);
        // With an interval of 6 s, a gap of 3 s adds half a token, never beyond the burst.
        if (_started && now > _last)
            _tokens = std::min<double>(_burst, _tokens + (std::chrono::duration<double>(now - _last) / _interval));
        if (!_started || now > _last)
            _last = now;
        _started = true;
        if (_tokens < 1) {
            ++_dropped;
            return;
        }
        _tokens -= 1;
        dropped = std::exchange(_dropped, 0);
    }
    // The text is made after the lock is released, so slow formatting holds up no other thread.
    if (dropped == 0)
        Log::Write(level, text());
    else
        Log::Write(level,
                   fmt::format("{} ({} dropped before it)", text(), Counted(dropped, "similar line", "similar lines")));
}

} // namespace Velk::Log
