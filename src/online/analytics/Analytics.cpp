/*
 * Turns each event into one line of JSON, stamped with UTC time, and appends it to the file; a
 * failed write loses that event and leaves a warning in the log.
 */
#include "online/analytics/Analytics.h"

#include "base/Json.h"

namespace Velk::Online {

void AnalyticsFile::Send(std::string_view event, const Parameters& parameters)
{
    const Json line{{"time", _clock.UtcNow().ToIsoText()}, {"event", event}, {"parameters", parameters}};
    if (const Status written = AppendToFile(_file, ToJsonText(line) + '\n'); !written)
        Log::Warning("An analytics event was dropped: {}", written.Reason());
}

} // namespace Velk::Online
