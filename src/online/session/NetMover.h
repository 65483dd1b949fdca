#pragma once

#include "online/session/NetRigidbody.h"

namespace Velk::Online {

// A ready-made walker: it speeds up along a direction, turns to face it and brakes without one. It adds its
// `NetRigidbody`; give it a collider. Attributes: maxSpeed, acceleration, braking, turnRate.
class NetMover final : public NetComponent {
public:
    float MaxSpeed = 2;

    // Once a tick; only the direction's bearing on the ground counts. Does nothing without state authority.
    void Move(Vec3 direction);

private:
    void Configure(Fields& fields) override;

    NetRigidbody* _networked = nullptr;
    float _acceleration = 12;
    float _braking = 16;
    float _turnRate = 15;
};

} // namespace Velk::Online
