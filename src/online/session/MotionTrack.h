#pragma once

#include "base/Math.h"
#include "online/session/SessionTypes.h"

#include <deque>

namespace Velk {
class Node;
}

namespace Velk::Protocol::Relay {
struct GridPose;
struct GridVector;
} // namespace Velk::Protocol::Relay

namespace Velk::Online {

struct WorldPose {
    static WorldPose Of(const Node& node);

    Vec3 Position{0};
    Quat Rotation = NoRotation;

    bool operator==(const WorldPose&) const = default;
};

// A pose travels to the centimetre and to a tenth of a degree.
Relay::GridVector ToGrid(Vec3 vector);
Relay::GridPose ToGrid(const WorldPose& pose);
Vec3 FromGrid(const Relay::GridVector& vector);
WorldPose FromGrid(const Relay::GridPose& pose);

// Plays back the poses of a remote object, far enough in the past to have one to head for even when one is lost.
class MotionTrack {
public:
    static constexpr int DelayTicks = 2 * TicksPerSend + 1;

    explicit MotionTrack(const WorldPose& start = {}) { JumpTo(0, start); }

    // Ticks are the sender's. A pose older than the latest is ignored.
    void Add(std::uint32_t tick, const WorldPose& pose, bool isAtRest);
    void JumpTo(std::uint32_t tick, const WorldPose& pose);

    WorldPose Advance(float seconds);
    const WorldPose& Latest() const { return _samples.back().Pose; }

private:
    struct Sample {
        double Tick;
        WorldPose Pose;
        bool IsAtRest;
    };

    void SetClock(double senderTick);

    std::deque<Sample> _samples;
    // An estimate of the newest tick that can have arrived by now.
    std::optional<double> _clock;
};

} // namespace Velk::Online
