/*
 * Walks a node over the navigation mesh among other agents. FindFooting ties the agent to a mesh
 * through _path, and without a path Walk does nothing. Walk heads for the path's next corner,
 * bends that course around the crowd, accelerates towards it, adds a push out of overlaps and then
 * moves path and node together. Agents read each other's _position, the flat copy of the path's
 * position that MoveNodeToPath refreshes.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {

VELK_COMPONENT(NavAgent);

namespace {

constexpr float Negligible = 0.001f;
// Moved farther than this by something else, an agent has been teleported rather than nudged.
constexpr float LongestNudge = 1.25f;
// How far beyond touching an agent starts to make way for another.
constexpr float LookAhead = 1.5f;
// The share of an overlap that each of two agents gives up in a step.
constexpr float SeparationShare = 0.2f;
// An agent that gets nowhere for this long is jammed against another in a gap, and squeezes past for as long again.
constexpr float PatienceSeconds = 1;
constexpr float LeastProgressShare = 0.2f;

} // namespace

// Dropping the path makes FindFooting place the agent anew, however short the jump. The
// destination goes too, so the agent stands until it is given another.
void NavAgent::Warp(Vec3 position)
{
    GetNode().SetPosition(position);
    _destination.reset();
    _velocity = Vec3(0);
    _path.reset();
    if (IsWorking())
        FindFooting(Engine::Get<Navigation>()._mesh);
}

void NavAgent::Configure(Fields& fields)
{
    fields.Read("radius", _radius);
    fields.Read("speed", _speed);
    fields.Read("acceleration", _acceleration);
    fields.Read("turnSpeed", _turnSpeed);
    fields.Read("stoppingDistance", _stoppingDistance);
}

void NavAgent::OnEnable() { Engine::Get<Navigation>()._agents.push_back(this); }

void NavAgent::OnDisable()
{
    // Navigation holds a bare pointer, so it has to be taken out before the agent goes away.
    std::erase(Engine::Get<Navigation>()._agents, this);
    _path.reset();
    _destination.reset();
    _velocity = Vec3(0);
}

void NavAgent::FindFooting(const std::shared_ptr<const NavMesh>& mesh)
{
    const Vec3 position = GetNode().Position();
    const float displacement = glm::distance(Flattened(position), _position);
    // A small shift on the same mesh keeps the path. Otherwise a new one is placed below, while
    // _destination stays and WantedVelocity hands it to the new path.
    if (_path && _path->Mesh() == mesh.get() && displacement <= LongestNudge) {
        // The mesh is coarser than the walls. A walker that gave way to their nudges would stick in narrow gaps.
        if (displacement > Negligible && _velocity == Vec3(0)) {
            _path->MoveTo(position);
            MoveNodeToPath();
        }
        return;
    }

    _path = mesh ? std::make_unique<NavPath>(mesh) : nullptr;
    if (_path && _path->PlaceAt(position)) {
        MoveNodeToPath();
    } else {
        // Without footing the agent has no path, so others neither steer around it nor get pushed
        // away from it.
        _path.reset();
        _velocity = Vec3(0);
    }
}

void NavAgent::Walk(std::span<NavAgent* const> crowd)
{
    if (!_path)
        return;
    const Vec3 wanted = WantedVelocity();
    // Comes before the crowd is chosen, because it decides whether the agent squeezes: then
    // steering and separation both see an empty crowd.
    WatchProgress(glm::length(wanted));
    const auto avoided = _isSqueezing ? std::span<NavAgent* const>() : crowd;
    _velocity = MoveTowards(_velocity, SteerAround(avoided, wanted), _acceleration * Engine::FixedDeltaTime);
    // Separation is a distance for this one step, so it is not scaled by time and does not build
    // up in _velocity.
    const Vec3 step = _velocity * Engine::FixedDeltaTime + Separation(avoided);
    if (glm::length(step) < Negligible)
        return;
    _path->MoveTo(_path->Position() + step);
    MoveNodeToPath();
    // Whoever stopped the agent may be turning it towards a target.
    if (!_isStopped)
        FaceVelocity();
}

void NavAgent::WatchProgress(float wantedSpeed)
{
    _progress.Seconds += Engine::FixedDeltaTime;
    _progress.Wanted += wantedSpeed * Engine::FixedDeltaTime;
    if (_progress.Seconds < PatienceSeconds)
        return;
    // Wanted is the way an unhindered agent would have made. At 3 units a second that is 3 after a
    // second, so headway below 0.6 starts squeezing. An agent that wants to stand has 0 here and
    // never squeezes.
    _isSqueezing = glm::distance(_progress.From, _position) < _progress.Wanted * LeastProgressShare;
    _progress = {.From = _position};
}

Vec3 NavAgent::WantedVelocity()
{
    if (_isStopped || !_destination)
        return Vec3(0);
    _path->SetGoal(*_destination);
    const Vec3 corner = Flattened(_path->NextCorner());
    // Runs straight from the corner to the goal, so with more corners to come the real way is
    // longer.
    const float toGo =
        glm::distance(_position, corner) + glm::distance(corner, Flattened(_path->Goal())) - _stoppingDistance;
    if (toGo < Negligible)
        return Vec3(0);
    // Braking from this speed takes half the way left: with an acceleration of 8 and 2 units to go
    // it is 4, which stops within 1. The second limit keeps one step from passing the stopping
    // point.
    const float speedThatCanStop = std::min(std::sqrt(_acceleration * toGo), toGo / Engine::FixedDeltaTime);
    return Normalized(corner - _position) * std::min(_speed, speedThatCanStop);
}

Vec3 NavAgent::SteerAround(std::span<NavAgent* const> crowd, Vec3 wanted) const
{
    const float speed = glm::length(wanted);
    if (speed < Negligible)
        return wanted;
    const Vec3 ahead = wanted / speed;
    const Vec3 right(ahead.z, 0, -ahead.x);
    const float toGoal = glm::distance(_position, Flattened(_path->Goal()));

    float swerve = 0;
    for (const NavAgent* other : crowd) {
        const Vec3 offset = other->_position - _position;
        const float clearance = _radius + other->_radius;
        const float distance = glm::dot(offset, ahead);
        const float side = glm::dot(offset, right);
        // The agent itself has a distance of 0 and so is not in its own way.
        const bool isInTheWay = distance > 0 && distance < toGoal && std::abs(side) < clearance;
        if (!other->_path || !isInTheWay || glm::dot(other->_velocity, ahead) >= speed * 0.9f)
            continue;
        // With a clearance of 1 it is full at touching, 0.5 at a distance of 1.75 and nothing from
        // 2.5 on.
        const float urgency = Clamp01(1 - (distance - clearance) / LookAhead);
        // Two that meet head on both keep right.
        swerve += side > Negligible ? -urgency : urgency;
    }
    // Only the direction bends, the speed stays as wanted.
    return Normalized(ahead + right * swerve) * speed;
}

Vec3 NavAgent::Separation(std::span<NavAgent* const> crowd) const
{
    Vec3 push(0);
    for (const NavAgent* other : crowd) {
        const Vec3 away = _position - other->_position;
        const float clearance = _radius + other->_radius;
        if (other == this || !other->_path || SquaredLength(away) >= clearance * clearance)
            continue;
        const float distance = glm::length(away);
        // Agents on the same spot have no direction between them, and dividing by their distance
        // would spoil the push.
        const Vec3 direction = distance > Negligible ? away / distance : GetNode().Right();
        // An overlap of 0.5 moves this agent by 0.1 in a step, so overlaps dissolve over several
        // steps.
        push += Flattened(direction) * (clearance - distance) * SeparationShare;
    }
    return push;
}

void NavAgent::MoveNodeToPath()
{
    // The path decides x and z only, the node keeps its own height.
    _position = Flattened(_path->Position());
    GetNode().SetPosition(_position + Axis::Up * GetNode().Position().y);
}

void NavAgent::FaceVelocity()
{
    constexpr float SlowestTurningSpeed = 0.1f;
    if (glm::length(_velocity) < SlowestTurningSpeed)
        return;
    const float yaw = YawOf(GetNode().Forward());
    const float limit = _turnSpeed * Engine::FixedDeltaTime;
    // Turns the short way round: from 170 to -170 degrees is 20, not -340.
    const float turn = std::remainder(YawOf(_velocity) - yaw, 360.0f);
    GetNode().SetRotation(FromYaw(yaw + std::clamp(turn, -limit, limit)));
}

} // namespace Velk
