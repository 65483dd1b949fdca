/*
 * Guards the way from a component to its object: a missing object is fatal to `Object`, while
 * `Despawn` does nothing without one.
 */
#include "online/session/NetComponent.h"

namespace Velk::Online {

NetObject& NetComponent::Object() const
{
    if (!_object)
        Fatal("{} is not part of a NetObject", GetNode().FullName());
    return *_object;
}

void NetComponent::Despawn()
{
    if (IsSpawned())
        Runner().Despawn(Object());
}

} // namespace Velk::Online
