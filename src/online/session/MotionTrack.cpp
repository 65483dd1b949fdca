/*
 * Converts poses to whole-number grid form and back, and plays back an object's received poses
 * smoothly. Add and JumpTo file samples under the sender's tick; Advance moves an estimate of the
 * sender's clock and blends the two samples around a point DelayTicks behind it. Add reads the
 * last sample, so the track must already hold one.
 */
#include "online/session/MotionTrack.h"

#include "base/Rounding.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "protocol/relay/Messages.h"

namespace Velk::Online {

namespace {

// A hundredth of a unit is the finest step: 1.234 is sent as 123 and comes back as 1.23.
constexpr float StepsPerUnit = 100;
constexpr int AngleBits = 12;
constexpr int StepsPerTurn = 1 << AngleBits;

// The clock leans this far towards each arrival, which evens out their jitter, and jumps when it is far off.
constexpr double ClockPull = 0.1;
constexpr double ClockJumpTicks = 20;
constexpr std::size_t MaxSamples = 64;

std::uint64_t PackAngle(float degrees, int slot)
{
    // Negative angles wrap correctly, since 4096 divides the range of the unsigned type: -90
    // degrees gives -1024 steps, stored as 3072, which unpacks to 270.
    const auto steps = static_cast<std::uint64_t>(RoundToInt(degrees / 360 * StepsPerTurn));
    return steps % StepsPerTurn << (slot * AngleBits);
}

float UnpackAngle(std::uint64_t packed, int slot)
{
    return static_cast<float>((packed >> (slot * AngleBits)) % StepsPerTurn) * 360 / StepsPerTurn;
}

} // namespace

WorldPose WorldPose::Of(const Node& node) { return {node.Position(), node.Rotation()}; }

Relay::GridVector ToGrid(Vec3 vector)
{
    const Vec3 steps = vector * StepsPerUnit;
    return {RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)};
}

Relay::GridPose ToGrid(const WorldPose& pose)
{
    const Vec3 euler = ToEuler(pose.Rotation);
    return {ToGrid(pose.Position), PackAngle(euler.y, 0) | PackAngle(euler.x, 1) | PackAngle(euler.z, 2)};
}

Vec3 FromGrid(const Relay::GridVector& vector) { return Vec3(vector.X, vector.Y, vector.Z) / StepsPerUnit; }

WorldPose FromGrid(const Relay::GridPose& pose)
{
    // The slots hold y, x and z in that order, so x is read from slot 1 and y from slot 0,
    // matching ToGrid.
    const Vec3 euler(UnpackAngle(pose.Rotation, 1), UnpackAngle(pose.Rotation, 0), UnpackAngle(pose.Rotation, 2));
    return {FromGrid(pose.Position), FromEuler(euler)};
}

void MotionTrack::Add(std::uint32_t tick, const WorldPose& pose, bool isAtRest)
{
    const Sample latest = _samples.back();
    // Drops duplicates and late arrivals before they can touch the clock. Ticks thus stay strictly
    // increasing, and Advance never divides by zero.
    if (tick <= latest.Tick)
        return;
    SetClock(tick);

    // Nothing is sent about a resting object, so it rested until just before this pose.
    if (const double setOff = static_cast<double>(tick) - TicksPerSend; latest.IsAtRest && setOff > latest.Tick)
        _samples.push_back({setOff, latest.Pose, false});
    _samples.push_back({static_cast<double>(tick), pose, isAtRest});
    while (_samples.size() > MaxSamples)
        _samples.pop_front();
}

void MotionTrack::JumpTo(std::uint32_t tick, const WorldPose& pose)
{
    // A resent teleport can arrive after the motion that followed it.
    std::erase_if(_samples, [tick](const Sample& sample) { return sample.Tick <= tick; });
    // What is left is later than this tick, so the front is its place. Marked as resting, so the
    // next Add holds this pose until just before the motion.
    _samples.push_front({static_cast<double>(tick), pose, true});
}

WorldPose MotionTrack::Advance(float seconds)
{
    if (!_clock)
        return Latest();
    *_clock += seconds * Engine::FixedStepsPerSecond;

    const double playhead = *_clock - DelayTicks;
    // Leaves in front the last sample the playhead has reached; if no later one remains, that pose
    // is held.
    while (_samples.size() > 1 && _samples[1].Tick <= playhead)
        _samples.pop_front();
    if (_samples.size() == 1)
        return Latest();

    const Sample& from = _samples[0];
    const Sample& to = _samples[1];
    // Between ticks 10 and 14, a playhead at 11 gives a share of 0.25.
    const auto share = static_cast<float>((playhead - from.Tick) / (to.Tick - from.Tick));
    return {Lerp(from.Pose.Position, to.Pose.Position, share), Slerp(from.Pose.Rotation, to.Pose.Rotation, share)};
}

void MotionTrack::SetClock(double senderTick)
{
    // With the clock at 100, an arrival from tick 110 moves it to 101, while one from tick 130
    // sets it to 130.
    if (!_clock || std::abs(senderTick - *_clock) > ClockJumpTicks)
        _clock = senderTick;
    else
        *_clock += (senderTick - *_clock) * ClockPull;
}

} // namespace Velk::Online
