#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

struct btDbvtNode;

namespace Velk {

class Rigidbody;

// A shape that blocks bodies and casts, or, as a trigger, reports the solid colliders that touch it. It belongs to the
// nearest rigid body at or above its node, and is on its node's layer.
class Collider : public Component {
public:
    // Raised on both sides, provided that they have different bodies, one of which may be none. Triggers do not meet
    // each other. A collider that is switched off leaves without a word, and enters anew when it is switched on.
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

    bool IsTrigger() const { return _isTrigger; }
    Rigidbody* Body() const;
    Volume WorldVolume() const;

protected:
    Collider(eVolumeKind kind, Vec3 halfSize);

    void Configure(Fields& fields) override;
    Vec3 HalfSize() const { return _halfSize; }
    void SetHalfSize(Vec3 halfSize);

private:
    friend class Physics;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void JoinBody(Rigidbody* body);

    eVolumeKind _kind;
    Vec3 _halfSize;
    Vec3 _center{0};
    bool _isTrigger = false;
    Ref<Rigidbody> _body;

    // Where the physics last saw it.
    Volume _placed;
    std::uint32_t _placedVersion = 0;
    btDbvtNode* _leaf = nullptr;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(eVolumeKind::Box, Vec3(0.5f)) {}
    void SetSize(Vec3 size) { SetHalfSize(size / 2.0f); }

private:
    void Configure(Fields& fields) override;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(eVolumeKind::Capsule, Vec3(0.5f)) {}
    float Radius() const { return HalfSize().x; }
    void SetRadius(float radius) { SetHalfSize(Vec3(radius)); }

private:
    void Configure(Fields& fields) override;
};

// A round shape that stands along its node's Y axis.
class UprightCollider : public Collider {
public:
    float Radius() const { return HalfSize().x; }
    void SetSize(float radius, float height) { SetHalfSize({radius, height / 2, radius}); }

protected:
    explicit UprightCollider(eVolumeKind kind) : Collider(kind, {0.5f, 1, 0.5f}) {}
    void Configure(Fields& fields) override;
};

class CapsuleCollider final : public UprightCollider {
public:
    CapsuleCollider() : UprightCollider(eVolumeKind::Capsule) {}
};

class CylinderCollider final : public UprightCollider {
public:
    CylinderCollider() : UprightCollider(eVolumeKind::Cylinder) {}
};

} // namespace Velk
