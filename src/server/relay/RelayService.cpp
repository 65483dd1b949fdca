#include "server/relay/RelayService.h"

#include "base/Log.h"

#include <algorithm>

namespace Velk::Server {

using Relay::eRefusal;

namespace {

// Charged on top of a packet's size, so that a flood of empty ones counts too.
constexpr double PacketCost = 32;

} // namespace

RelayService::RelayService(RelayTransport& transport, TicketCheck redeemTicket)
    : _transport(transport), _redeemTicket(std::move(redeemTicket))
{}

void RelayService::OnConnected(PeerId id, double now)
{
    Peer& peer = _peers[id];
    peer.ConnectedAt = now;
    peer.HeardAt = now;
}

void RelayService::OnPacket(PeerId id, Relay::ByteView packet, double now)
{
    const auto found = _peers.find(id);
    if (found == _peers.end())
        return;
    Peer& peer = found->second;

    peer.Allowance = std::min(BurstBytes, peer.Allowance + (now - peer.HeardAt) * BytesPerSecond);
    peer.Allowance -= PacketCost + static_cast<double>(packet.size());
    peer.HeardAt = now;
    if (peer.Allowance < 0)
        return Drop(id, "it sends too much");

    auto messages = Relay::Decode(packet);
    if (!messages)
        return Drop(id, "it sent a malformed packet");
    for (Relay::Message& message : *messages) {
        if (!Handle(peer, message))
            return Drop(id, "it broke the protocol");
    }
}

void RelayService::OnDisconnected(PeerId id)
{
    const auto found = _peers.find(id);
    if (found == _peers.end())
        return;

    if (const Peer& peer = found->second; peer.Session) {
        peer.Session->Leave(peer.Player);
        if (peer.Session->IsEmpty())
            _rooms.erase({peer.Region, peer.Session->Info().Name});
        _changedRegions.insert(peer.Region);
    }
    _peers.erase(found);
}

void RelayService::Flush(double now)
{
    if (now - _listedAt >= ListingInterval) {
        _listedAt = now;
        PublishListings();
    }

    std::vector<PeerId> unwelcome;
    for (auto& [id, peer] : _peers) {
        peer.Outbox.Flush(
            [&](Relay::eChannel channel, Relay::ByteView packet) { _transport.Send(id, channel, packet); });
        const bool isLoitering = peer.Stage == eStage::Stranger && now - peer.ConnectedAt > Relay::SilenceLimitSeconds;
        if (isLoitering || peer.Stage == eStage::Refused)
            unwelcome.push_back(id);
    }
    for (const PeerId id : unwelcome) {
        OnDisconnected(id);
        _transport.Close(id);
    }
}

bool RelayService::Handle(Peer& peer, Relay::Message& message)
{
    if (peer.Stage == eStage::Refused)
        return true;
    if (peer.Stage == eStage::Stranger) {
        const auto* hello = std::get_if<Relay::Hello>(&message);
        return hello && Greet(peer, *hello);
    }
    if (!peer.Session)
        return HandleOutsideSession(peer, message);

    if (std::holds_alternative<Relay::SetFlags>(message))
        _changedRegions.insert(peer.Region);
    return peer.Session->Handle(peer.Player, message);
}

bool RelayService::Greet(Peer& peer, const Relay::Hello& hello)
{
    if (hello.Version != Relay::Version) {
        Refuse(peer, eRefusal::WrongVersion);
    } else if (!_redeemTicket(hello.Ticket, hello.Region)) {
        Refuse(peer, eRefusal::BadTicket);
    } else {
        peer.Stage = eStage::Admitted;
        peer.Region = hello.Region;
    }
    return true;
}

bool RelayService::HandleOutsideSession(Peer& peer, const Relay::Message& message)
{
    if (const auto* create = std::get_if<Relay::CreateSession>(&message)) {
        Create(peer, create->Session);
    } else if (const auto* join = std::get_if<Relay::JoinSession>(&message)) {
        Join(peer, join->Name);
    } else if (std::holds_alternative<Relay::EnterLobby>(message) && !peer.IsInLobby) {
        peer.IsInLobby = true;
        peer.Outbox.Add(ListSessions(peer.Region));
    } else {
        return false;
    }
    return true;
}

void RelayService::Create(Peer& peer, const Relay::SessionInfo& session)
{
    const auto [room, isNew] = _rooms.try_emplace({peer.Region, session.Name}, session);
    if (!isNew)
        return Refuse(peer, eRefusal::NameTaken);
    Seat(peer, room->second);
}

void RelayService::Join(Peer& peer, const std::string& name)
{
    const auto found = _rooms.find({peer.Region, name});
    if (found == _rooms.end())
        return Refuse(peer, eRefusal::NoSuchSession);

    Room& room = found->second;
    if (!room.Info().IsOpen)
        return Refuse(peer, eRefusal::SessionClosed);
    if (room.IsFull())
        return Refuse(peer, eRefusal::SessionFull);
    Seat(peer, room);
}

void RelayService::Seat(Peer& peer, Room& room)
{
    peer.IsInLobby = false;
    peer.Session = &room;
    peer.Player = room.Admit(peer.Outbox);
    _changedRegions.insert(peer.Region);
}

void RelayService::Refuse(Peer& peer, eRefusal reason)
{
    peer.Stage = eStage::Refused;
    peer.IsInLobby = false;
    peer.Outbox.Add(Relay::Refused{reason});
}

void RelayService::Drop(PeerId id, std::string_view reason)
{
    Log::Warning("Relay: dropped peer {} because {}", id, reason);
    OnDisconnected(id);
    _transport.Close(id);
}

// Running matches far outnumber those that wait for players, so the open ones come first and are never cut off.
Relay::SessionList RelayService::ListSessions(const std::string& region) const
{
    Relay::SessionList list;
    for (const bool isOpen : {true, false}) {
        for (auto entry = _rooms.lower_bound({region, ""}); entry != _rooms.end(); ++entry) {
            const auto& [key, room] = *entry;
            if (key.first != region || list.Sessions.size() == Relay::MaxListedSessions)
                break;
            if (room.Info().IsVisible && room.Info().IsOpen == isOpen && !room.IsFull())
                list.Sessions.push_back(room.Info());
        }
    }
    return list;
}

void RelayService::PublishListings()
{
    for (auto& [id, peer] : _peers) {
        if (peer.IsInLobby && _changedRegions.contains(peer.Region))
            peer.Outbox.Add(ListSessions(peer.Region));
    }
    _changedRegions.clear();
}

} // namespace Velk::Server
