/*
 * Writes the remaining time and repeats each minute until it reaches zero.
 */
#include "progression/SeasonCountdown.h"

#include "base/Format.h"

VELK_COMPONENT(SeasonCountdown);

void SeasonCountdown::Start(TimeSpan remaining)
{
    // Without this a second Start would leave two countdowns writing the same text.
    StopRoutines();
    StartRoutine(Count(remaining));
}

Routine SeasonCountdown::Count(TimeSpan remaining)
{
    using namespace std::chrono_literals;
    for (;; remaining -= 1min) {
        // 26 h 5 min shows "1d 2h 5m".
        const TimeSpan shown = std::max(remaining, 0ms);
        _text->SetText(Format("{0}d {1}h {2}m", shown / 24h, shown / 1h % 24, shown / 1min % 60));
        if (remaining <= 0ms)
            co_return;
        co_await WaitSeconds(60);
    }
}
