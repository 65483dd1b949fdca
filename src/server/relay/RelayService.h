#pragma once

#include "server/relay/Room.h"
#include "server/relay/TicketCheck.h"

#include <set>

namespace Velk::Server {

using Relay::PeerId;

// How the relay reaches its peers. Neither operation may call back into the service.
class RelayTransport {
public:
    virtual void Send(PeerId peer, Relay::eChannel channel, Relay::ByteView packet) = 0;
    // Hangs up once everything sent has been delivered.
    virtual void Close(PeerId peer) = 0;

protected:
    ~RelayTransport() = default;
};

// Admits devices, keeps each region's lobby and sessions, and passes match traffic on. It owns no socket, thread or
// clock: a transport feeds it, with times in seconds.
class RelayService {
public:
    static constexpr double BytesPerSecond = 64 * 1024;
    static constexpr double BurstBytes = 512 * 1024;
    static constexpr double ListingInterval = 0.5;

    RelayService(RelayTransport& transport, TicketCheck redeemTicket);

    void OnConnected(PeerId id, double now);
    void OnPacket(PeerId id, Relay::ByteView packet, double now);
    void OnDisconnected(PeerId id);

    // Sends what has gathered since the last call.
    void Flush(double now);

private:
    enum class eStage { Stranger, Admitted, Refused };

    struct Peer {
        eStage Stage = eStage::Stranger;
        double ConnectedAt = 0;
        double HeardAt = 0;
        double Allowance = BurstBytes;
        std::string Region;
        bool IsInLobby = false;
        Room* Session = nullptr;
        Relay::PlayerId Player = Relay::NoPlayer;
        Relay::Outbox Outbox;
    };

    // Region and session name.
    using RoomKey = std::pair<std::string, std::string>;

    // Each answers false to a message that no honest device sends at that point.
    bool Handle(Peer& peer, Relay::Message& message);
    bool Greet(Peer& peer, const Relay::Hello& hello);
    bool HandleOutsideSession(Peer& peer, const Relay::Message& message);

    void Create(Peer& peer, const Relay::SessionInfo& session);
    void Join(Peer& peer, const std::string& name);
    void Seat(Peer& peer, Room& room);
    void Refuse(Peer& peer, Relay::eRefusal reason);
    void Drop(PeerId id, std::string_view reason);
    Relay::SessionList ListSessions(const std::string& region) const;
    void PublishListings();

    RelayTransport& _transport;
    TicketCheck _redeemTicket;
    std::map<PeerId, Peer> _peers;
    std::map<RoomKey, Room> _rooms;
    std::set<std::string> _changedRegions;
    double _listedAt = 0;
};

} // namespace Velk::Server
