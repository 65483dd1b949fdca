#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Velk {

// Walks its node to a destination, facing the way it goes and keeping clear of other agents. It leaves the node's
// height alone and carries on from wherever something else moves it. Disabled or without a mesh it takes orders and
// stands.
class NavAgent final : public Component {
public:
    // Cheap enough to call in every step.
    void SetDestination(Vec3 destination) { _destination = destination; }
    // A stopped agent brakes and keeps its destination.
    void SetStopped(bool isStopped) { _isStopped = isStopped; }
    bool IsStopped() const { return _isStopped; }
    // Jumps to the nearest point of the mesh and forgets the destination.
    void Warp(Vec3 position);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    Vec3 Velocity() const { return _velocity; }
    bool IsOnMesh() const { return _path != nullptr; }

private:
    friend class Navigation;

    // Where a stretch of time began, and how far the agent has meant to walk since.
    struct Progress {
        Vec3 From{0};
        float Seconds = 0;
        float Wanted = 0;
    };

    void Configure(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void FindFooting(const std::shared_ptr<const NavMesh>& mesh);
    void Walk(std::span<NavAgent* const> crowd);
    void WatchProgress(float wantedSpeed);
    Vec3 WantedVelocity();
    Vec3 SteerAround(std::span<NavAgent* const> crowd, Vec3 wanted) const;
    Vec3 Separation(std::span<NavAgent* const> crowd) const;
    void MoveNodeToPath();
    void FaceVelocity();

    float _radius = 0.5f;
    float _speed = 3.5f;
    float _acceleration = 8;
    float _turnSpeed = 720;
    float _stoppingDistance = 0;
    bool _isStopped = false;
    std::optional<Vec3> _destination;

    std::unique_ptr<NavPath> _path;
    // Flattened.
    Vec3 _position{0};
    Vec3 _velocity{0};
    Progress _progress;
    bool _isSqueezing = false;
};

} // namespace Velk
