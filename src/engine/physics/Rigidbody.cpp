/*
 * Keeps a body's velocity, pending force and flags, which Physics can reach as a friend, and holds
 * the body in Physics' list while it is enabled. Halt is the shared way back to rest.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(Rigidbody);

void Rigidbody::SetVelocity(Vec3 velocity)
{
    if (_isKinematic)
        return;
    _velocity = velocity;
    // A zero velocity leaves a sleeping body asleep; any other wakes it.
    _isSleeping = _isSleeping && velocity == Vec3(0);
}

void Rigidbody::AddForce(Vec3 force)
{
    if (_isKinematic)
        return;
    _force += force;
    _isSleeping = false;
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    if (std::exchange(_isKinematic, isKinematic) != isKinematic)
        Halt();
}

void Rigidbody::Sleep()
{
    Halt();
    // Must follow Halt, which clears the flag.
    _isSleeping = true;
}

void Rigidbody::Configure(Fields& fields)
{
    fields.Read("mass", _mass);
    fields.Read("gravity", _usesGravity);
    fields.Read("kinematic", _isKinematic);
    if (_mass <= 0)
        fields.Fail("a body's mass must be above zero");
}

void Rigidbody::OnCreate()
{
    for (Collider* collider : GetNode().FindAllInTree<Collider>())
        collider->OnParentChanged();
}

void Rigidbody::OnEnable() { Engine::Get<Physics>()._bodies.push_back(this); }

void Rigidbody::OnDisable()
{
    // A body that is enabled again starts at rest and awake.
    Halt();
    std::erase(Engine::Get<Physics>()._bodies, this);
}

void Rigidbody::Halt()
{
    _velocity = _force = Vec3(0);
    _isSleeping = false;
}

} // namespace Velk
