#pragma once

#include "engine/physics/Rigidbody.h"
#include "online/session/NetTransform.h"

namespace Velk::Online {

// A networked transform with a rigid body, which it adds and whose attributes it takes. The body is simulated on the
// state authority; elsewhere it is kinematic, so that velocities and forces given there do nothing.
class NetRigidbody final : public NetTransform {
public:
    Rigidbody& Body() const { return *_body; }

private:
    void Configure(Fields& fields) override;
    void OnCreate() override;
    void OnRoleAssigned() override;

    Rigidbody* _body = nullptr;
    bool _isAlwaysKinematic = false;
};

} // namespace Velk::Online
