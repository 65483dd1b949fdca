/*
 * Carries an object's pose from its state authority to the other devices. On the authority,
 * `Report` compares the node with `_shared` and sends a move or a place when they differ;
 * elsewhere `On` takes these in and `Follow` sets the node. Steered motion is played back from the
 * track, while straight motion runs on from the last place at its velocity.
 */
#include "online/session/NetTransform.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "online/session/Replicator.h"

namespace Velk::Online {

VELK_COMPONENT(NetTransform);

namespace {

// How far a straight mover may stray from the course the others know.
constexpr float CourseTolerance = 0.1f;

// Poses are compared after the trip through the grid, so that rounding alone never looks like
// movement.
WorldPose AsSent(const WorldPose& pose) { return FromGrid(ToGrid(pose)); }

} // namespace

void NetTransform::Configure(Fields& fields) { fields.Read("motion", _motion); }

void NetTransform::Teleport(Vec3 position)
{
    if (!IsSpawned() || !HasStateAuthority())
        return;
    GetNode().SetPosition(position);
    // Keeps the next `ReportCourse` from taking the jump for speed.
    _lastPosition = position;
    SendPlace(Vec3(0), true);
}

void NetTransform::Restart()
{
    _shared = AsSent(WorldPose::Of(GetNode()));
    _sharedVelocity = Vec3(0);
    _track = MotionTrack(_shared);
    _isMoving = false;
    _lastPosition = GetNode().Position();
    _lastTick = Runner().CurrentTick();
    OnRoleAssigned();
}

// The new authority counts other ticks, and goes on from the latest pose rather than the one being shown.
void NetTransform::OnHandover()
{
    if (_motion == eMotion::Steered)
        GetNode().SetPose(_track.Latest().Position, _track.Latest().Rotation);
    Restart();
    if (HasStateAuthority())
        SendPlace(Vec3(0), false);
}

void NetTransform::Report(bool isSendDue)
{
    if (_motion == eMotion::Straight)
        ReportCourse();
    else if (isSendDue)
        ReportPath();
}

void NetTransform::ReportPath()
{
    const Relay::GridPose pose = ToGrid(WorldPose::Of(GetNode()));
    if (FromGrid(pose) != _shared) {
        _shared = FromGrid(pose);
        _isMoving = true;
        Object().GetReplicator().SendMotion(Relay::Move{Object().Id(), Runner().CurrentTick(), pose});
    } else if (std::exchange(_isMoving, false)) {
        // The first report without a change sends a place, which the receiver's track files as at
        // rest, unlike a move. Further idle reports send nothing.
        SendPlace(Vec3(0), false);
    }
}

void NetTransform::ReportCourse()
{
    const std::uint32_t tick = Runner().CurrentTick();
    // No time has passed, and the velocity below is a division by it.
    if (tick == _lastTick)
        return;

    const float seconds = static_cast<float>(tick - std::exchange(_lastTick, tick)) * Engine::FixedDeltaTime;
    const WorldPose pose = AsSent(WorldPose::Of(GetNode()));
    const Vec3 position = GetNode().Position();
    const Vec3 velocity = (position - std::exchange(_lastPosition, position)) / seconds;

    // Runs the known course on as the others do, so only a departure from it costs a message. If
    // they were told 10 a second and the object flies at 14, it is 0.067 off after 1/60 s, which
    // is tolerated, and 0.133 after 2/60 s, which sends a place.
    _shared.Position += _sharedVelocity * seconds;
    if (glm::distance(pose.Position, _shared.Position) > CourseTolerance || pose.Rotation != _shared.Rotation)
        SendPlace(velocity, false);
}

void NetTransform::SendPlace(Vec3 velocity, bool isTeleport)
{
    const Relay::Place place{Object().Id(), Runner().CurrentTick(), ToGrid(WorldPose::Of(GetNode())), ToGrid(velocity),
                             isTeleport};
    // Decoded from the message rather than copied from the node, so that both sides run on from
    // the same rounded values.
    _shared = FromGrid(place.Pose);
    _sharedVelocity = FromGrid(place.Velocity);
    Object().GetReplicator().SendMotion(place);
}

void NetTransform::On(const Relay::Move& move) { _track.Add(move.Tick, FromGrid(move.Pose), false); }

void NetTransform::On(const Relay::Place& place)
{
    _shared = FromGrid(place.Pose);
    _sharedVelocity = FromGrid(place.Velocity);
    if (place.IsTeleport)
        _track.JumpTo(place.Tick, _shared);
    else
        _track.Add(place.Tick, _shared, true);
}

void NetTransform::Follow(float seconds)
{
    // Copied before `_shared` runs on, so a place that has just arrived is shown first where it
    // was sent.
    const WorldPose pose = _motion == eMotion::Straight ? _shared : _track.Advance(seconds);
    _shared.Position += _sharedVelocity * seconds;
    if (pose != WorldPose::Of(GetNode()))
        GetNode().SetPose(pose.Position, pose.Rotation);
}

} // namespace Velk::Online
