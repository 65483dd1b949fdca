#pragma once

#include "online/session/RemoteCall.h"
#include "online/session/Replicated.h"
#include "online/session/SessionRunner.h"

namespace Velk::Online {

// The base of a component that lives on a `NetObject` or under one, and declares `Replicated` fields and `RemoteCall`s.
// docs/server.md has a worked example.
class NetComponent : public Component {
public:
    template <class T>
    using Replicated = Online::Replicated<T>;
    template <class... Args>
    using RemoteCall = Online::RemoteCall<Args...>;
    using Range = Online::Range;
    using eCaller = Online::eCaller;

    bool IsSpawned() const { return _object && _object->IsSpawned(); }
    NetObject& Object() const;
    SessionRunner& Runner() const { return Object().Runner(); }

    PlayerId StateAuthority() const { return Object().StateAuthority(); }
    PlayerId InputAuthority() const { return Object().InputAuthority(); }
    bool HasStateAuthority() const { return _object && _object->HasStateAuthority(); }
    bool HasInputAuthority() const { return _object && _object->HasInputAuthority(); }

    // As `SessionRunner::Despawn`; harmless when the object is gone already.
    void Despawn();

protected:
    // On every device, with the initial values in place: soon after the spawn, never inside it, and before the first
    // tick or call. A pooled object is spawned again and again, so this is where local fields are reset.
    virtual void Spawned() {}
    // On the device that holds state authority: after `Spawned`, and when it inherits the object from a leaver.
    virtual void AuthorityGained() {}
    // Sixty times a second on every device, before the physics step, while the component works.
    virtual void Tick() {}
    // On every device. The properties still hold their last values.
    virtual void Despawned() {}

    // This tick's input record; nothing on a device without input authority, or when nobody filled one in.
    template <class T>
    const T* FindInput() const
    {
        return HasInputAuthority() ? Runner().Input().template Find<T>() : nullptr;
    }

private:
    friend class NetObject;
    friend class RemoteCallBase;
    friend class ReplicatedBase;

    NetObject* _object = nullptr;
    std::vector<ReplicatedBase*> _properties;
    std::vector<RemoteCallBase*> _calls;
};

} // namespace Velk::Online
