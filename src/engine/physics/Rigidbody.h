#pragma once

#include "engine/physics/Collider.h"

namespace Velk {

// Moves its node by a velocity in every fixed step, sliding along whatever its solid colliders meet. It has no friction
// and never turns by itself: to turn or teleport it, set the node's pose.
class Rigidbody final : public Component {
public:
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    // Acts for the next fixed step only.
    void AddForce(Vec3 force);

    // A kinematic body stays where its node is put. It still blocks others and sets off triggers.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    // Stops dead, and stays so until it is given a velocity or a force.
    void Sleep();
    bool IsSleeping() const { return _isSleeping; }

private:
    friend class Collider;
    friend class Physics;

    void Configure(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Halt();

    float _mass = 1;
    bool _usesGravity = true;
    bool _isKinematic = false;
    bool _isSleeping = false;
    Vec3 _velocity{0};
    Vec3 _force{0};
    std::vector<Collider*> _colliders;
};

} // namespace Velk
