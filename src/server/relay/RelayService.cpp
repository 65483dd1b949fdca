/*
 * Takes each peer from stranger to admitted or refused, charges and decodes what it sends, and
 * queues answers that go out on `Flush`. Until a peer has a seat its messages are handled here;
 * after that the hall passes them to its room. Several services may share one hall, but a service
 * has no lock around its own peers, so its calls must not overlap. Whatever a peer holds in the
 * hall is given back when it is refused or disconnected.
 */
#include "server/relay/RelayService.h"

#include "base/BoundedLog.h"

#include <algorithm>

namespace Velk::Server {

using Relay::eRefusal;

namespace {

// Charged on top of a packet's size, so that a flood of empty ones counts too.
constexpr double PacketCost = 32;

Log::Bounded droppedPeers;

} // namespace

RelayService::RelayService(RelayTransport& transport, RelayHall& hall) : _transport(transport), _hall(hall) {}

RelayService::~RelayService()
{
    // Each call erases one peer. Going through it, and not just dropping the map, returns seats
    // and places to the hall, which may outlive this service.
    while (!_peers.empty())
        OnDisconnected(_peers.begin()->first);
}

void RelayService::OnConnected(PeerId id, double now)
{
    Peer& peer = _peers[id];
    peer.ConnectedAt = now;
    peer.HeardAt = now;
    peer.Turn = _connectedCount++;
}

void RelayService::OnPacket(PeerId id, Relay::ByteView packet, double now)
{
    const auto found = _peers.find(id);
    if (found == _peers.end())
        return;
    Peer& peer = found->second;

    // The allowance refills with the time since the last packet, up to the burst. An empty packet
    // costs 32 and one of 100 bytes costs 132; falling below zero gets the peer dropped.
    peer.Allowance = std::min(BurstBytes, peer.Allowance + (now - peer.HeardAt) * BytesPerSecond);
    peer.Allowance -= PacketCost + static_cast<double>(packet.size());
    peer.HeardAt = now;
    if (peer.Allowance < 0)
        return Drop(id, "it sends too much");

    auto messages = Relay::Decode(packet);
    if (!messages)
        return Drop(id, "it sent a malformed packet");
    for (Relay::Message& message : *messages) {
        // Dropping erases the peer that `peer` refers to, so the rest of the packet must be left
        // alone.
        if (!Handle(id, peer, message))
            return Drop(id, "it broke the protocol");
    }
}

void RelayService::OnDisconnected(PeerId id)
{
    const auto found = _peers.find(id);
    if (found == _peers.end())
        return;

    const Peer& peer = found->second;
    if (peer.Seat.InBooth)
        _hall.Leave(peer.Region, peer.Seat);
    // A refused peer has already given its place back, so only an admitted one does so here.
    if (peer.Stage == eStage::Admitted)
        _hall.Exit();
    _peers.erase(found);
}

void RelayService::Flush(double now, int share, int shares)
{
    if (now - _listedAt >= ListingInterval) {
        _listedAt = now;
        PublishListings();
    }

    const auto flush = [this](PeerId id, Peer& peer) {
        peer.Outbox.Flush(
            [&](Relay::eChannel channel, Relay::ByteView packet) { _transport.Send(id, channel, packet); });
    };
    // A room may be held by a thread that waits for a core. Its seats here are served last, so that the rest of this
    // thread's devices do not wait with them.
    std::vector<std::pair<PeerId, Peer*>> held;
    // Gathered first, because disconnecting erases from the map that the loop walks and would
    // break the pointers in `held`.
    std::vector<PeerId> unwelcome;
    for (auto& [id, peer] : _peers) {
        // With 3 shares, share 1 serves the turns 1, 4, 7 and so on, so the calls for all shares
        // reach each peer once.
        if (peer.Turn % static_cast<std::uint64_t>(shares) != static_cast<std::uint64_t>(share))
            continue;
        // Sends what the service queued itself, such as a listing or a refusal, so a refused
        // peer's answer is handed over before it is closed below.
        flush(id, peer);
        if (peer.Seat.InBooth) {
            if (_hall.TryTakeOutbox(peer.Seat, peer.Outbox))
                flush(id, peer);
            else
                held.emplace_back(id, &peer);
        }
        const bool isLoitering = peer.Stage == eStage::Stranger && now - peer.ConnectedAt > Relay::SilenceLimitSeconds;
        if (isLoitering || peer.Stage == eStage::Refused)
            unwelcome.push_back(id);
    }
    for (const auto& [id, peer] : held) {
        _hall.TakeOutbox(peer->Seat, peer->Outbox);
        flush(id, *peer);
    }
    for (const PeerId id : unwelcome) {
        OnDisconnected(id);
        _transport.Close(id);
    }
}

bool RelayService::Handle(PeerId id, Peer& peer, Relay::Message& message)
{
    // Packets already under way when a peer is refused are ignored and not treated as a breach, so
    // that it still gets its refusal.
    if (peer.Stage == eStage::Refused)
        return true;
    if (peer.Stage == eStage::Stranger) {
        const auto* hello = std::get_if<Relay::Hello>(&message);
        // Anything but a hello as the first message breaks the protocol.
        return hello && Greet(id, peer, *hello);
    }
    if (!peer.Seat.InBooth)
        return HandleOutsideSession(peer, message);
    return _hall.Handle(peer.Region, peer.Seat, message);
}

bool RelayService::Greet(PeerId id, Peer& peer, const Relay::Hello& hello)
{
    if (const std::optional<eRefusal> refusal = _hall.Enter(hello, _transport.AddressOf(id))) {
        // The stage is still that of a stranger, so `Refuse` does not return the place that
        // `Enter` has already given back.
        Refuse(peer, *refusal);
    } else {
        peer.Stage = eStage::Admitted;
        peer.Region = hello.Region;
        _transport.Trust(id);
    }
    return true;
}

bool RelayService::HandleOutsideSession(Peer& peer, const Relay::Message& message)
{
    if (const auto* create = std::get_if<Relay::CreateSession>(&message)) {
        Seat(peer, _hall.Create(peer.Region, create->Session));
    } else if (const auto* join = std::get_if<Relay::JoinSession>(&message)) {
        Seat(peer, _hall.Join(peer.Region, join->Name));
    } else if (std::holds_alternative<Relay::EnterLobby>(message) && !peer.IsInLobby) {
        peer.IsInLobby = true;
        // Listed at once, since `PublishListings` sends nothing until the region changes.
        peer.Outbox.Add(_hall.ListSessions(peer.Region));
    } else {
        return false;
    }
    return true;
}

void RelayService::Seat(Peer& peer, const RelayHall::Seating& seating)
{
    // A failed create or join ends the whole connection: the peer is refused and closed at the
    // next flush that serves it.
    if (const auto* refusal = std::get_if<eRefusal>(&seating))
        return Refuse(peer, *refusal);
    peer.IsInLobby = false;
    peer.Seat = std::get<RelayHall::Seat>(seating);
}

void RelayService::Refuse(Peer& peer, eRefusal reason)
{
    if (peer.Stage == eStage::Admitted)
        _hall.Exit();
    peer.Stage = eStage::Refused;
    peer.IsInLobby = false;
    peer.Outbox.Add(Relay::Refused{reason});
}

void RelayService::Drop(PeerId id, std::string_view reason)
{
    // Logged before the transport closes the peer, while its address can still be looked up.
    droppedPeers.Warning("Relay: dropped the device at {} because {}", _transport.AddressOf(id), reason);
    OnDisconnected(id);
    _transport.Close(id);
}

void RelayService::PublishListings()
{
    std::map<std::string, std::optional<Relay::SessionList>> lists;
    for (auto& [id, peer] : _peers) {
        if (!peer.IsInLobby)
            continue;
        std::optional<Relay::SessionList>& list = lists[peer.Region];
        if (!list) {
            // The count is read before the list. A change in between is then already in this list
            // and merely sent again next time, whereas the other order could miss it.
            const std::uint64_t changes = _hall.ChangesIn(peer.Region);
            // If 6 was listed and the count is now 7, this stores 7 and the list is fetched once
            // for all lobby peers of the region. If it is still 6, they are all skipped.
            if (std::exchange(_listedChanges[peer.Region], changes) == changes)
                continue;
            list = _hall.ListSessions(peer.Region);
        }
        peer.Outbox.Add(*list);
    }
}

} // namespace Velk::Server
