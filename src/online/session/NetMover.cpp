/*
 * Steers a rigid body over the ground by changing its horizontal velocity at a limited rate, on
 * the state authority alone. `Configure` has to run before `Move`, which reaches the body through
 * the component found there.
 */
#include "online/session/NetMover.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Online {

VELK_COMPONENT(NetMover);

void NetMover::Move(Vec3 direction)
{
    if (!HasStateAuthority())
        return;

    const Vec3 bearing = Normalized(Flattened(direction));
    const bool isSteered = bearing != Vec3(0);
    Rigidbody& body = _networked->Body();
    const float speedChange = (isSteered ? _acceleration : _braking) * Engine::FixedDeltaTime;
    // Height is left out here and the vertical speed put back below, so a fall goes on
    // undisturbed. With the defaults, full speed takes 2 / 12, a sixth of a second, and a stop 2 /
    // 16, an eighth.
    const Vec3 walk = MoveTowards(Flattened(body.Velocity()), bearing * MaxSpeed, speedChange);
    body.SetVelocity({walk.x, body.Velocity().y, walk.z});

    if (isSteered)
        GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(bearing), _turnRate * Engine::FixedDeltaTime));
}

void NetMover::Configure(Fields& fields)
{
    fields.Read("maxSpeed", MaxSpeed);
    fields.Read("acceleration", _acceleration);
    fields.Read("braking", _braking);
    fields.Read("turnRate", _turnRate);
    _networked = &GetNode().FindOrAdd<NetRigidbody>();
}

} // namespace Velk::Online
