#pragma once

#include "base/Rounding.h"
#include "engine/scene/Engine.h"
#include "online/session/SessionRunner.h"

namespace Velk::Online {

// A deadline in a runner's ticks, on this device. One that was never set does not expire.
class TickTimer {
public:
    TickTimer() = default;
    TickTimer(const SessionRunner& runner, float seconds)
        : _endTick(runner.CurrentTick() +
                   std::max(0, CeilToInt((seconds - Engine::TimeTolerance) * Engine::FixedStepsPerSecond)))
    {}

    bool IsSet() const { return _endTick.has_value(); }
    bool HasExpired(const SessionRunner& runner) const { return _endTick && runner.CurrentTick() >= *_endTick; }

    float SecondsLeft(const SessionRunner& runner) const
    {
        const std::uint32_t ticks = IsSet() && !HasExpired(runner) ? *_endTick - runner.CurrentTick() : 0;
        return static_cast<float>(ticks) * Engine::FixedDeltaTime;
    }

private:
    std::optional<std::uint32_t> _endTick;
};

} // namespace Velk::Online
