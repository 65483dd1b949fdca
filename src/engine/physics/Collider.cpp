/*
 * Ties colliders to their rigid body and to the physics. Enabling one enters it in the nearest
 * body's list and in the tree of Physics, and disabling undoes both. A set _leaf marks a collider
 * that is in the tree, and changes of size or parent are passed on only then, because OnEnable
 * looks everything up afresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(BoxCollider);
VELK_COMPONENT(SphereCollider);
VELK_COMPONENT(CapsuleCollider);
VELK_COMPONENT(CylinderCollider);

Collider::Collider(eVolumeKind kind, Vec3 halfSize) : _kind(kind), _halfSize(halfSize) {}

Rigidbody* Collider::Body() const { return _body.Get(); }

Volume Collider::WorldVolume() const
{
    const Node& node = GetNode();
    const Mat4& matrix = node.WorldMatrix();
    // The columns of the matrix are as long as the node's scale along each axis. A round shape
    // must stay round, so the larger side counts: a radius of 0.5 scaled by 2 and 3 becomes 1.5.
    Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    if (_kind != eVolumeKind::Box)
        scale.x = scale.z = std::max(scale.x, scale.z);
    return {_kind, node.ToWorld(_center), glm::mat3_cast(node.Rotation()), _halfSize * scale};
}

void Collider::Configure(Fields& fields)
{
    fields.Read("center", _center);
    fields.Read("trigger", _isTrigger);
}

void Collider::SetHalfSize(Vec3 halfSize)
{
    _halfSize = halfSize;
    // The node's pose version does not change with the size, so PlaceIfMoved would miss this.
    if (_leaf)
        Engine::Get<Physics>().Place(*this);
}

void Collider::OnEnable()
{
    JoinBody(GetNode().FindInParents<Rigidbody>());
    Engine::Get<Physics>().Add(*this);
}

void Collider::OnDisable()
{
    JoinBody(nullptr);
    Engine::Get<Physics>().Remove(*this);
}

void Collider::OnParentChanged()
{
    if (_leaf)
        JoinBody(GetNode().FindInParents<Rigidbody>());
}

void Collider::JoinBody(Rigidbody* body)
{
    // A body that was destroyed together with this collider is already out of reach, and needs no telling.
    if (_body)
        std::erase(_body->_colliders, this);
    // The old body has dropped the collider by now, which keeps it in one list at most.
    _body = body;
    if (body)
        body->_colliders.push_back(this);
}

void BoxCollider::Configure(Fields& fields)
{
    Collider::Configure(fields);
    SetSize(fields.Get("size", HalfSize() * 2.0f));
}

void SphereCollider::Configure(Fields& fields)
{
    Collider::Configure(fields);
    SetRadius(fields.Get("radius", Radius()));
}

void UprightCollider::Configure(Fields& fields)
{
    Collider::Configure(fields);
    SetSize(fields.Get("radius", Radius()), fields.Get("height", HalfSize().y * 2));
}

} // namespace Velk
