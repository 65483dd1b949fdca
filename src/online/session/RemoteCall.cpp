/*
 * Enters a call in its owner's list and hands its encoded arguments to the replicator. Components
 * travel as object ids, and an id without an object comes back as a null node.
 */
#include "online/session/RemoteCall.h"

#include "online/session/NetComponent.h"
#include "online/session/Replicator.h"

namespace Velk::Online {

RemoteCallBase::RemoteCallBase(NetComponent& owner, eCaller allowed) : _owner(owner), _allowed(allowed)
{
    // The place in this list, and so the order of construction, decides the index that
    // `NetObject::OnCreate` gives the call.
    owner._calls.push_back(this);
}

void RemoteCallBase::Make(Relay::Bytes arguments)
{
    if (_owner.IsSpawned())
        _owner.Object().GetReplicator().MakeCall(_owner.Object(), *this, std::move(arguments));
}

ObjectId RemoteCallBase::IdOf(const NetComponent* component)
{
    return component && component->IsSpawned() ? component->Object().Id() : NoObject;
}

Node* RemoteCallBase::FindNode(ObjectId id) const
{
    const NetObject* object = _owner.Object().GetReplicator().Find(id);
    return object ? &object->GetNode() : nullptr;
}

} // namespace Velk::Online
