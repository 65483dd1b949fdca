#pragma once

#include "online/session/SessionRunner.h"
#include "protocol/relay/Messages.h"

#include <unordered_map>

namespace Velk::Online {

class NetObjectProvider;

// Keeps a runner's objects in step with their twins on the other devices: turns what happens to them here into
// messages, and messages into what happens to them.
class Replicator {
public:
    Replicator(SessionRunner& runner, RelayConnection& connection) : _runner(runner), _connection(connection) {}

    void Start(std::uint32_t firstSerial) { _nextSerial = firstSerial; }
    void BeginFrame();
    void Tick();
    void FinishFrame();

    NetObject* Find(ObjectId id) const;
    std::vector<NetObject*> Objects() const;
    PlayerId Caller() const { return _caller; }

    NetObject* Spawn(std::string_view path, const SpawnOptions& options, const Callback<NetObject&>& initialise);
    void Despawn(NetObject& object);
    void OnWritten(NetObject& object, ReplicatedBase& property);
    void MakeCall(NetObject& object, RemoteCallBase& call, Relay::Bytes arguments);
    void SendMotion(const Relay::Message& motion);
    // Sends the continuous properties that have changed.
    void SendLatest();

    // True for the second change of a watched property within one frame. Routines look at the world once a frame, and
    // would miss the state in between.
    bool ShouldWaitAFrame(const Relay::Message& message) const;

    void On(const Relay::Spawn& spawn);
    void On(const Relay::Despawn& despawn);
    void On(const Relay::Handover& handover);
    void On(const Relay::Change& change);
    void On(const Relay::Call& call);
    void On(const Relay::Move& move);
    void On(const Relay::Place& place);

private:
    // The pointer is good for as long as the id finds an object.
    struct PropertyOfObject {
        ObjectId Object;
        ReplicatedBase* Property;

        bool operator==(const PropertyOfObject&) const = default;
    };

    NetObjectProvider* Provider() const;
    NetObject* Acquire(TemplateId id, std::optional<Vec3> position, std::optional<Quat> rotation);
    void Release(NetObject& object);
    void Register(NetObject& object);
    void Remove(NetObject& object);
    void ForgetDestroyed();
    void PutBackForeignWrites();
    void SendInOrder(const Relay::Message& message);
    bool MayCall(const NetObject& object, const RemoteCallBase& call, PlayerId caller) const;
    void RunAs(PlayerId caller, const Action& body);
    NetTransform* FindProxyTransform(ObjectId id) const;

    SessionRunner& _runner;
    RelayConnection& _connection;
    std::unordered_map<ObjectId, Ref<NetObject>> _objects;
    std::vector<ObjectId> _spawnOrder;
    std::uint32_t _nextSerial = 1;
    std::uint32_t _lastSendTick = 0;
    PlayerId _caller = NoPlayer;

    std::vector<PropertyOfObject> _unsent;
    std::vector<PropertyOfObject> _foreignWrites;
    std::vector<PropertyOfObject> _reportedThisFrame;
};

} // namespace Velk::Online
