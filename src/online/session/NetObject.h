#pragma once

#include "engine/scene/Node.h"
#include "online/session/SessionTypes.h"

namespace Velk::Online {

class NetTransform;
class RemoteCallBase;
class ReplicatedBase;
class Replicator;

// Makes the root of a template under "Prefabs/Network" an object that exists on every device of a session.
//     <NetObject component="NetTransform Hero"/>
// An object goes when its state authority leaves, unless it has belongsToSession="true": then it passes, as it is, to
// the remaining player with the lowest id.
class NetObject final : public Component {
public:
    // From the end of the spawn's initialiser to the despawn.
    bool IsSpawned() const { return _isSpawned && IsAlive(); }
    ObjectId Id() const { return _id; }
    bool BelongsToSession() const { return _belongsToSession; }

    // These hold from the initialiser up to and including the `Despawned` hook.
    SessionRunner& Runner() const;
    PlayerId StateAuthority() const { return _stateAuthority; }
    PlayerId InputAuthority() const { return _inputAuthority; }
    bool HasStateAuthority() const { return _localPlayer != NoPlayer && _stateAuthority == _localPlayer; }
    bool HasInputAuthority() const { return _localPlayer != NoPlayer && _inputAuthority == _localPlayer; }
    // Whatever peers said, each property holds a value that its declaration allows.
    bool HoldsOnlyDeclaredValues() const;

private:
    friend class NetTransform;
    friend class RemoteCallBase;
    friend class ReplicatedBase;
    friend class Replicator;

    void Configure(Fields& fields) override;
    void OnCreate() override;

    Replicator& GetReplicator() const;
    void OnWritten(ReplicatedBase& property);

    void Attach(SessionRunner& runner, ObjectId id, PlayerId stateAuthority, PlayerId inputAuthority);
    void Announce();
    void Tick();
    void PassTo(PlayerId stateAuthority, PlayerId inputAuthority);
    void Detach();
    void Notify(void (NetComponent::*hook)());

    std::vector<Word> SaveWords() const;
    void LoadWords(std::span<const Word> words);
    ReplicatedBase* PropertyAt(std::size_t firstWord) const;

    bool _belongsToSession = false;
    std::vector<NetComponent*> _components;
    std::vector<ReplicatedBase*> _properties;
    std::vector<RemoteCallBase*> _calls;
    NetTransform* _transform = nullptr;
    std::size_t _wordCount = 0;

    Ref<Component> _runner;
    ObjectId _id = NoObject;
    PlayerId _localPlayer = NoPlayer;
    PlayerId _stateAuthority = NoPlayer;
    PlayerId _inputAuthority = NoPlayer;
    bool _isSpawned = false;
    bool _isAnnounced = false;
};

} // namespace Velk::Online
