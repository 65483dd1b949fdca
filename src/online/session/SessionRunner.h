#pragma once

#include "base/Result.h"
#include "engine/scene/Event.h"
#include "online/session/NetObject.h"

#include <any>
#include <deque>

namespace Velk::Protocol::Relay {
struct Admitted;
struct PlayerJoined;
struct PlayerLeft;
struct Refused;
struct SessionList;
struct SetFlags;
} // namespace Velk::Protocol::Relay

namespace Velk::Online {

class RelayConnection;

// The local player's input for one tick: a record of the game's choosing. It never leaves the device.
class TickInput {
public:
    template <class T>
    void Set(T record)
    {
        _record = std::move(record);
    }

    template <class T>
    const T* Find() const
    {
        return std::any_cast<T>(&_record);
    }

private:
    std::any _record;
};

struct SpawnOptions {
    std::optional<Vec3> Position{};
    std::optional<Quat> Rotation{};
    PlayerId InputAuthority = NoPlayer;
};

// A device's part in one session, from the lobby to the shutdown. No completion, event or hook runs inside the call
// that causes it. After a failed start or a lost connection the runner shuts down by itself.
class SessionRunner final : public Component {
public:
    // While in the lobby: first right after `JoinLobby` has succeeded, then whenever it changes. Full ones are left
    // out.
    Event<const std::vector<SessionInfo>&> SessionListUpdated;
    // For every player, the local one last, and after the objects that were there before.
    Event<PlayerId> PlayerJoined;
    // After the leaver's objects have gone or been handed over.
    Event<PlayerId> PlayerLeft;
    // Before every tick, once `ProvidesInput` is set.
    Event<TickInput&> InputRequested;
    Event<eConnectFailure> ConnectFailed;
    Event<> Disconnected;
    // Exactly once, when every object has been despawned. The runner's node is destroyed afterwards.
    Event<eShutdownReason> ShutDown;

    bool ProvidesInput = false;

    SessionRunner();
    ~SessionRunner() override;

    void JoinLobby(Callback<const Status&> onDone);
    void CreateSession(SessionInfo session, Callback<const Status&> onDone);
    void JoinSession(std::string name, Callback<const Status&> onDone);
    // What was sent so far still goes out; whatever is done from now on stays on this device.
    void Shutdown(eShutdownReason reason);

    bool IsInSession() const { return _phase == ePhase::InSession; }
    bool IsShuttingDown() const { return _phase == ePhase::ShuttingDown; }
    const SessionInfo& Session() const { return _session; }
    // Only the host is obeyed.
    void SetOpen(bool isOpen) { SetFlags(isOpen, _session.IsVisible); }
    void SetVisible(bool isVisible) { SetFlags(_session.IsOpen, isVisible); }

    PlayerId LocalPlayer() const { return _localPlayer; }
    // The creator at first; when the host leaves, the heir of its objects.
    PlayerId Host() const { return _host; }
    const std::vector<PlayerId>& Players() const { return _players; }
    // Inside the body of a remote call, the player who made it.
    PlayerId Caller() const;

    // Ticks since this device entered the session.
    std::uint32_t CurrentTick() const { return _tick; }
    const TickInput& Input() const { return _input; }

    // Spawns a template under "Prefabs/Network" with this device as state authority, and returns its T. What the
    // initialiser writes holds before any device sees the object. Null outside a session.
    template <class T = NetObject>
    T* Spawn(std::string_view path, const SpawnOptions& options = {},
             const std::type_identity_t<Callback<T&>>& initialise = nullptr)
    {
        const NetObject* object =
            SpawnObject(path, options, [&](NetObject& fresh) { CallIfSet(initialise, fresh.GetNode().Get<T>()); });
        return object ? &object->GetNode().Get<T>() : nullptr;
    }

    // Does nothing without state authority, unless the runner is shutting down.
    void Despawn(NetObject& object);

    // In order of spawning, hidden ones too.
    std::vector<NetObject*> Objects() const;

    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> all;
        for (const NetObject* object : Objects())
            if (T* found = object->GetNode().Find<T>())
                all.push_back(found);
        return all;
    }

    template <class T>
    T* FindFirst() const
    {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class NetObject;
    friend class Replicator;
    friend class SessionSystem;

    enum class ePhase { Idle, EnteringLobby, InLobby, Starting, InSession, ShuttingDown };

    void OnCreate() override;

    void BeginFrame();
    void RunTick();
    void FinishFrame();

    bool Begin(ePhase phase, Callback<const Status&> onDone);
    void Complete(const Status& status);
    void Receive();
    void On(const Relay::Refused& refused);
    void On(const Relay::SessionList& list);
    void On(const Relay::Admitted& admitted);
    void On(const Relay::PlayerJoined& joined);
    void On(const Relay::PlayerLeft& left);
    void On(const Relay::SetFlags& flags);
    void OnConnectionLost();
    void FailToConnect(eConnectFailure failure);
    void FinishShutdown(eShutdownReason reason);

    void SetFlags(bool isOpen, bool isVisible);
    NetObject* SpawnObject(std::string_view path, const SpawnOptions& options, const Callback<NetObject&>& initialise);

    void Defer(Action action) { _deferred.push_back(std::move(action)); }
    void RunDeferred();

    ePhase _phase = ePhase::Idle;
    std::unique_ptr<RelayConnection> _connection;
    std::unique_ptr<Replicator> _replicator;
    Callback<const Status&> _onDone;
    std::deque<Action> _deferred;

    SessionInfo _session;
    PlayerId _localPlayer = NoPlayer;
    PlayerId _host = NoPlayer;
    std::vector<PlayerId> _players;
    std::uint32_t _tick = 0;
    TickInput _input;
};

} // namespace Velk::Online
