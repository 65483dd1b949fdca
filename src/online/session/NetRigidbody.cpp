/*
 * Switches a body between simulated and kinematic as authority changes; its initial setting is
 * noted first, because each change of role overwrites it.
 */
#include "online/session/NetRigidbody.h"

namespace Velk::Online {

VELK_COMPONENT(NetRigidbody);

void NetRigidbody::Configure(Fields& fields)
{
    NetTransform::Configure(fields);
    _body = &GetNode().FindOrAdd<Rigidbody>();
}

void NetRigidbody::OnCreate() { _isAlwaysKinematic = _body->IsKinematic(); }

void NetRigidbody::OnRoleAssigned() { _body->SetKinematic(_isAlwaysKinematic || !HasStateAuthority()); }

} // namespace Velk::Online
