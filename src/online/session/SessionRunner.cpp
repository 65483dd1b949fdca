/*
 * Drives one device's session through its phases, from idle by way of an optional lobby to the
 * session and the shutdown. Each frame begins by running deferred actions and handling the
 * messages that have arrived, ticks the replicator while in a session, and ends by flushing the
 * connection. The runner and its replicator share one queue of deferred actions, which is drained
 * between steps. Shutdown goes through that queue too, so the objects and the node are not torn
 * down inside the call that asked for it.
 */
#include "online/session/SessionRunner.h"

#include "online/session/RelayConnection.h"
#include "online/session/Replicator.h"
#include "online/session/SessionSystem.h"

namespace Velk::Online {

VELK_COMPONENT(SessionRunner);

namespace {

// With more messages waiting than this, catching up matters more than showing each state for a frame.
constexpr std::size_t PatientBacklog = 256;

std::string_view Explain(Relay::eRefusal refusal)
{
    switch (refusal) {
    case Relay::eRefusal::NameTaken: return "A session of that name exists";
    case Relay::eRefusal::NoSuchSession: return "There is no such session";
    case Relay::eRefusal::SessionClosed: return "The session is closed";
    case Relay::eRefusal::SessionFull: return "The session is full";
    default: return "The relay turned this device away";
    }
}

} // namespace

// The replicator keeps a reference to the connection, so _connection must stay declared before
// _replicator.
SessionRunner::SessionRunner()
    : _connection(std::make_unique<RelayConnection>()), _replicator(std::make_unique<Replicator>(*this, *_connection))
{}

SessionRunner::~SessionRunner() = default;

void SessionRunner::OnCreate() { Engine::Get<SessionSystem>().Add(*this); }

void SessionRunner::JoinLobby(Callback<const Status&> onDone)
{
    if (Begin(ePhase::EnteringLobby, std::move(onDone)))
        _connection->Send(Relay::EnterLobby{});
}

void SessionRunner::CreateSession(SessionInfo session, Callback<const Status&> onDone)
{
    if (Begin(ePhase::Starting, std::move(onDone)))
        _connection->Send(Relay::CreateSession{std::move(session)});
}

void SessionRunner::JoinSession(std::string name, Callback<const Status&> onDone)
{
    if (Begin(ePhase::Starting, std::move(onDone)))
        _connection->Send(Relay::JoinSession{std::move(name)});
}

bool SessionRunner::Begin(ePhase phase, Callback<const Status&> onDone)
{
    // From idle either step is allowed, from the lobby only starting a session. JoinSession called
    // while the lobby is still being entered therefore fails.
    const bool isNextStep = _phase == ePhase::Idle || (_phase == ePhase::InLobby && phase == ePhase::Starting);
    if (!isNextStep) {
        Defer([onDone = std::move(onDone)] { CallIfSet(onDone, Status(Fail("The runner is already in use"))); });
        return false;
    }

    // Coming from the lobby, the connection is already in use and is kept.
    if (_phase == ePhase::Idle) {
        const auto onFound = [this](Result<RelayRoute> route) { _connection->Open(std::move(route)); };
        Engine::Get<SessionSystem>().FindRelay(Guard(onFound));
    }
    _phase = phase;
    _onDone = std::move(onDone);
    return true;
}

// The callback is taken out before it runs, so it runs once and may itself begin the next step,
// which stores a new one.
void SessionRunner::Complete(const Status& status) { CallIfSet(std::exchange(_onDone, nullptr), status); }

void SessionRunner::Shutdown(eShutdownReason reason)
{
    // Later calls do nothing, so the first reason is the one reported.
    if (std::exchange(_phase, ePhase::ShuttingDown) == ePhase::ShuttingDown)
        return;
    // Continuous values still waiting for a send tick must go out before the connection closes.
    _replicator->SendLatest();
    _connection->Close();
    Defer([this, reason] { FinishShutdown(reason); });
}

void SessionRunner::FinishShutdown(eShutdownReason reason)
{
    // Reaches only a start that is still pending, because Complete has emptied the callback
    // otherwise.
    Complete(Fail("The runner was shut down"));
    for (NetObject* object : Objects())
        Despawn(*object);
    // Remove only queued the detaching and releasing of the objects. Running the queue here
    // finishes that before ShutDown is raised, and the second run handles what its listeners
    // deferred before the node goes.
    RunDeferred();
    ShutDown.Raise(reason);
    RunDeferred();
    GetNode().Destroy();
}

void SessionRunner::SetFlags(bool isOpen, bool isVisible)
{
    if (!IsInSession() || _host != _localPlayer || (isOpen == _session.IsOpen && isVisible == _session.IsVisible))
        return;
    const Relay::SetFlags flags{isOpen, isVisible};
    // Applied here at once, so the next call compares with the new flags and a repeat sends
    // nothing.
    On(flags);
    _connection->Send(flags);
}

PlayerId SessionRunner::Caller() const { return _replicator->Caller(); }

NetObject* SessionRunner::SpawnObject(std::string_view path, const SpawnOptions& options,
                                      const Callback<NetObject&>& initialise)
{
    return IsInSession() ? _replicator->Spawn(path, options, initialise) : nullptr;
}

void SessionRunner::Despawn(NetObject& object)
{
    if (object.IsSpawned() && (object.HasStateAuthority() || _phase == ePhase::ShuttingDown))
        _replicator->Despawn(object);
}

std::vector<NetObject*> SessionRunner::Objects() const { return _replicator->Objects(); }

void SessionRunner::BeginFrame()
{
    RunDeferred();
    _replicator->BeginFrame();
    Receive();
}

void SessionRunner::RunTick()
{
    RunDeferred();
    if (!IsInSession())
        return;

    ++_tick;
    // Cleared every tick, so input from an earlier tick is not used again when nobody provides
    // any.
    _input = {};
    if (ProvidesInput)
        InputRequested.Raise(_input);
    _replicator->Tick();
    RunDeferred();
}

void SessionRunner::FinishFrame()
{
    RunDeferred();
    if (IsInSession())
        _replicator->FinishFrame();
    // Outside the session check, because lobby and join requests are sent before there is a
    // session.
    _connection->Flush();
}

void SessionRunner::Receive()
{
    _connection->Poll();
    // Handling a message can complete the shutdown and destroy the node, which ends the loop.
    while (IsAlive() && _connection->Backlog() > 0) {
        // The message stays at the front and those behind it wait as well, which keeps their
        // order. With 255 waiting the frame is granted, with 256 it is not.
        if (_connection->Backlog() < PatientBacklog && _replicator->ShouldWaitAFrame(_connection->Peek()))
            return;

        // The runner's own handler comes first, then the replicator's. A message that neither
        // handles is dropped.
        const auto handle = [this](const auto& message) {
            if constexpr (requires { this->On(message); })
                On(message);
            else if constexpr (requires { _replicator->On(message); })
                _replicator->On(message);
        };
        std::visit(handle, _connection->Take());
        // Run after each message, so an object's announcement comes before the next message that
        // concerns it.
        RunDeferred();
    }

    if (_phase != ePhase::ShuttingDown && _connection->IsLost()) {
        OnConnectionLost();
        RunDeferred();
    }
}

void SessionRunner::On(const Relay::Refused& refused)
{
    if (refused.Reason == Relay::eRefusal::WrongVersion)
        return FailToConnect(eConnectFailure::WrongVersion);
    if (refused.Reason == Relay::eRefusal::BadTicket)
        return FailToConnect(eConnectFailure::Refused);
    if (refused.Reason == Relay::eRefusal::RelayFull)
        return FailToConnect(eConnectFailure::RelayFull);
    // Completed before Shutdown, so the caller gets this explanation and not the general one from
    // FinishShutdown.
    Complete(Fail("{}", Explain(refused.Reason)));
    Shutdown(eShutdownReason::StartFailed);
}

void SessionRunner::On(const Relay::SessionList& list)
{
    if (_phase == ePhase::EnteringLobby) {
        // The phase changes first so that the callback may start a session. If it does, the phase
        // is Starting and the list is not raised below.
        _phase = ePhase::InLobby;
        Complete({});
    }
    if (_phase == ePhase::InLobby)
        SessionListUpdated.Raise(list.Sessions);
}

void SessionRunner::On(const Relay::Admitted& admitted)
{
    // An admission that arrives after Shutdown was called must not bring the session back.
    if (_phase != ePhase::Starting)
        return;
    _phase = ePhase::InSession;
    _session = admitted.Session;
    _localPlayer = admitted.Player;
    _host = admitted.Host;
    // Set before Complete, whose callback may already spawn objects that need serials.
    _replicator->Start(admitted.FirstSerial);
    Complete({});
}

void SessionRunner::On(const Relay::PlayerJoined& joined)
{
    // Keeps the list sorted: with 1 and 3 present, player 2 goes between them.
    _players.insert(std::ranges::upper_bound(_players, joined.Player), joined.Player);
    PlayerJoined.Raise(joined.Player);
}

void SessionRunner::On(const Relay::PlayerLeft& left)
{
    std::erase(_players, left.Player);
    // The new host is in place before the event, so listeners already see the heir.
    _host = left.Host;
    PlayerLeft.Raise(left.Player);
}

void SessionRunner::On(const Relay::SetFlags& flags)
{
    _session.IsOpen = flags.IsOpen;
    _session.IsVisible = flags.IsVisible;
}

void SessionRunner::OnConnectionLost()
{
    if (const std::optional<eConnectFailure> failure = _connection->ConnectFailure())
        return FailToConnect(*failure);
    Complete(Fail("The connection was lost"));
    Disconnected.Raise();
    Shutdown(eShutdownReason::ServerDisconnect);
}

void SessionRunner::FailToConnect(eConnectFailure failure)
{
    ConnectFailed.Raise(failure);
    Complete(Fail("Cannot connect to the relay: {}", failure));
    Shutdown(eShutdownReason::StartFailed);
}

void SessionRunner::RunDeferred()
{
    // One at a time, because the shutdown runs the rest of the queue from inside it.
    while (!_deferred.empty() && IsAlive()) {
        const Action action = std::move(_deferred.front());
        // Removed before it runs, so a nested RunDeferred goes on with the next action.
        _deferred.pop_front();
        action();
    }
}

} // namespace Velk::Online
