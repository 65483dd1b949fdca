#include "protocol/relay/UdpHost.h"

#include "protocol/relay/Messages.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <utility>

namespace Velk::Protocol::Relay {

namespace {

constexpr std::size_t ChannelCount = 2;
constexpr enet_uint32 SilenceLimit = SilenceLimitSeconds * 1000;
// A device gives up on a relay that does not answer well before the player gives up on the device.
constexpr enet_uint32 DialLimit = 4000;
// Fits into one datagram on mobile networks and through tunnels.
constexpr enet_uint32 DatagramBytes = 1200;
constexpr enet_uint32 ShortestResend = 60;
constexpr enet_uint32 RecentlyHeard = 1500;
constexpr int SlotBits = 16;

Result<ENetAddress> Resolve(const std::string& host, std::uint16_t port)
{
    static const bool isStarted = enet_initialize() == 0;
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (!isStarted || enet_address_set_host(&address, host.c_str()) != 0)
        return Fail("The host \"{}\" has no IPv4 address", host);
    return address;
}

ENetHost* Open(const ENetAddress* address, std::size_t maxPeers)
{
    ENetHost* host = enet_host_create(address, maxPeers, ChannelCount, 0, 0);
    if (host) {
        host->mtu = DatagramBytes;
        host->maximumPacketSize = MaxPacketBytes;
        host->maximumWaitingData = 4 * MaxPacketBytes;
    }
    return host;
}

void Tune(ENetPeer& peer)
{
    enet_peer_timeout(&peer, 0, SilenceLimit, SilenceLimit);
    // Left to itself, the library answers uneven delay by throwing motion away.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

// The library doubles its patience with every loss, and all that follows a lost packet waits with it: on a lossy radio
// link a match would stand still for seconds. While the peer is plainly there, resend at the pace of a round trip.
void HurryResends(ENetPeer& peer)
{
    const enet_uint32 patience = std::max(peer.roundTripTime + 2 * peer.roundTripTimeVariance, ShortestResend);
    ENetList& unanswered = peer.sentReliableCommands;
    for (auto* node = enet_list_begin(&unanswered); node != enet_list_end(&unanswered); node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, patience);
        if (ENET_TIME_LESS(command.sentTime + patience, peer.nextTimeout))
            peer.nextTimeout = command.sentTime + patience;
    }
}

std::uint64_t TakeTotal(enet_uint32& bytes, enet_uint32& datagrams)
{
    constexpr std::uint64_t IpAndUdpHeaders = 28;
    return std::exchange(bytes, 0) + IpAndUdpHeaders * std::exchange(datagrams, 0);
}

} // namespace

Result<std::unique_ptr<UdpHost>> UdpHost::Listen(const std::string& host, std::uint16_t port, std::size_t maxPeers)
{
    const Result<ENetAddress> address = Resolve(host, port);
    if (!address)
        return address.Error();
    ENetHost* opened = Open(&*address, maxPeers);
    if (!opened)
        return Fail("Cannot listen on UDP {}:{}", host, port);
    enet_socket_set_option(opened->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    return std::make_unique<UdpHost>(*opened);
}

Result<std::unique_ptr<UdpHost>> UdpHost::Dial(const std::string& host, std::uint16_t port)
{
    const Result<ENetAddress> address = Resolve(host, port);
    if (!address)
        return address.Error();
    ENetHost* opened = Open(nullptr, 1);
    if (!opened)
        return Fail("Cannot open a UDP socket");

    auto dialer = std::make_unique<UdpHost>(*opened);
    ENetPeer* relay = enet_host_connect(opened, &*address, ChannelCount, 0);
    if (!relay)
        return Fail("Cannot dial {}:{}", host, port);
    enet_peer_timeout(relay, 0, DialLimit, DialLimit);
    return dialer;
}

UdpHost::UdpHost(ENetHost& host) : _host(host), _generations(host.peerCount) {}

UdpHost::~UdpHost()
{
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount))
        enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(&_host);
}

std::uint16_t UdpHost::Port() const { return _host.address.port; }

void UdpHost::Service(const Handlers& handlers)
{
    // A round of service walks every slot, so what has already arrived is handed out without one. The rounds are
    // counted, so that a flood cannot keep the caller from sending.
    constexpr int MaxRounds = 16;
    ENetEvent event;
    for (int round = 0; round < MaxRounds && enet_host_service(&_host, &event, 0) > 0; ++round) {
        do {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                ++_generations[event.peer->incomingPeerID];
                Tune(*event.peer);
                handlers.OnConnected(IdOf(*event.peer));
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                handlers.OnPacket(IdOf(*event.peer), ByteView(event.packet->data, event.packet->dataLength));
                enet_packet_destroy(event.packet);
            } else {
                handlers.OnDisconnected(IdOf(*event.peer));
            }
        } while (enet_host_check_events(&_host, &event) > 0);
    }
    WatchPeers(handlers);
}

void UdpHost::Wait(int milliseconds) const
{
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(_host.socket, &condition, static_cast<enet_uint32>(milliseconds));
}

void UdpHost::Send(PeerId id, eChannel channel, ByteView packet)
{
    ENetPeer* peer = Find(id);
    if (!peer)
        return;
    const enet_uint32 flags =
        channel == eChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    if (copy && enet_peer_send(peer, static_cast<enet_uint8>(channel), copy) != 0)
        enet_packet_destroy(copy);
}

void UdpHost::Flush() { enet_host_flush(&_host); }

std::uint64_t UdpHost::TakeBytesSent() { return TakeTotal(_host.totalSentData, _host.totalSentPackets); }
std::uint64_t UdpHost::TakeBytesReceived() { return TakeTotal(_host.totalReceivedData, _host.totalReceivedPackets); }

void UdpHost::Close(PeerId id)
{
    if (ENetPeer* peer = Find(id))
        enet_peer_disconnect_later(peer, 0);
}

PeerId UdpHost::IdOf(const ENetPeer& peer) const
{
    return PeerId{_generations[peer.incomingPeerID]} << SlotBits | peer.incomingPeerID;
}

ENetPeer* UdpHost::Find(PeerId id) const
{
    ENetPeer& peer = _host.peers[id % (1 << SlotBits)];
    return IdOf(peer) == id && peer.state == ENET_PEER_STATE_CONNECTED ? &peer : nullptr;
}

// The library looks at its own time-out only when it resends, which to a silent peer it does ever more rarely.
void UdpHost::WatchPeers(const Handlers& handlers)
{
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        if (peer.state != ENET_PEER_STATE_CONNECTED || peer.lastReceiveTime == 0)
            continue;
        const enet_uint32 silence = ENET_TIME_DIFFERENCE(_host.serviceTime, peer.lastReceiveTime);
        if (silence < RecentlyHeard) {
            HurryResends(peer);
        } else if (silence > SilenceLimit) {
            enet_peer_disconnect_now(&peer, 0);
            handlers.OnDisconnected(IdOf(peer));
        }
    }
}

} // namespace Velk::Protocol::Relay
