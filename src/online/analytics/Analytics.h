#pragma once

#include "base/DateTime.h"
#include "base/Files.h"

#include <map>

namespace Velk::Online {

// Receives the game's analytics events. Sending never fails in a way that the game hears of.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;
    virtual void Send(std::string_view event, const Parameters& parameters = {}) = 0;
};

// Stands in for an analytics service: each event becomes a JSON line in a file, and nothing leaves the device.
class AnalyticsFile final : public Analytics {
public:
    AnalyticsFile(Path file, const WallClock& clock) : _file(std::move(file)), _clock(clock) {}

    void Send(std::string_view event, const Parameters& parameters) override;

private:
    Path _file;
    const WallClock& _clock;
};

} // namespace Velk::Online
