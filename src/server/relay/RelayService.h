#pragma once

#include "server/relay/RelayHall.h"

namespace Velk::Server {

using Relay::PeerId;

// How the relay reaches its peers. Neither operation may call back into the service.
class RelayTransport {
public:
    virtual void Send(PeerId peer, Relay::eChannel channel, Relay::ByteView packet) = 0;
    // Hangs up once everything sent has been delivered.
    virtual void Close(PeerId peer) = 0;
    // Says that the peer has shown a good ticket, and is no longer a stranger that may be made to give way.
    virtual void Trust(PeerId) {}
    // Where the peer's traffic comes from, for the log.
    virtual std::string AddressOf(PeerId peer) const = 0;

protected:
    ~RelayTransport() = default;
};

// Admits the devices of one transport into a hall, and passes their match traffic on. It owns no socket, thread or
// clock: a transport feeds it, with times in seconds, from one thread at a time. Several may share a hall.
class RelayService {
public:
    static constexpr double BytesPerSecond = 64 * 1024;
    static constexpr double BurstBytes = 512 * 1024;
    static constexpr double ListingInterval = 0.5;

    RelayService(RelayTransport& transport, RelayHall& hall);
    ~RelayService();
    RelayService(const RelayService&) = delete;
    RelayService& operator=(const RelayService&) = delete;

    void OnConnected(PeerId id, double now);
    void OnPacket(PeerId id, Relay::ByteView packet, double now);
    void OnDisconnected(PeerId id);

    // Sends what has gathered for one share of the peers since that share's last turn. The peers are dealt into
    // `shares` as they connect, so that a transport that calls with each share in turn sends in smaller bursts.
    void Flush(double now, int share = 0, int shares = 1);

    bool HasPeers() const { return !_peers.empty(); }

private:
    enum class eStage { Stranger, Admitted, Refused };

    struct Peer {
        eStage Stage = eStage::Stranger;
        double ConnectedAt = 0;
        double HeardAt = 0;
        double Allowance = BurstBytes;
        std::uint64_t Turn = 0;
        std::string Region;
        bool IsInLobby = false;
        RelayHall::Seat Seat;
        Relay::Outbox Outbox;
    };

    // Each answers false to a message that no honest device sends at that point.
    bool Handle(PeerId id, Peer& peer, Relay::Message& message);
    bool Greet(PeerId id, Peer& peer, const Relay::Hello& hello);
    bool HandleOutsideSession(Peer& peer, const Relay::Message& message);

    void Seat(Peer& peer, const RelayHall::Seating& seating);
    void Refuse(Peer& peer, Relay::eRefusal reason);
    void Drop(PeerId id, std::string_view reason);
    void PublishListings();

    RelayTransport& _transport;
    RelayHall& _hall;
    std::map<PeerId, Peer> _peers;
    // By region: the hall's count of changes when its lobby was last listed here.
    std::map<std::string, std::uint64_t> _listedChanges;
    double _listedAt = 0;
    std::uint64_t _connectedCount = 0;
};

} // namespace Velk::Server
