/*
 * Carries packets over UDP through ENet, either for many peers on listening sockets or for one
 * dialled relay. `Service` drives it: it lets the library receive and send, passes events on to
 * the handlers, then looks for silent peers and, on a listening socket, for strangers that have
 * overstayed. `_slots` runs parallel to the library's peers, and a peer id combines tag, slot
 * generation and slot number, so an id from an earlier connection finds nothing. While the library
 * receives, `Intercept` decides whether a connection request gets through, from counts that
 * `WatchStrangers` rebuilds.
 */
#include "protocol/relay/UdpHost.h"

#include "protocol/relay/Messages.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>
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
// A slot number takes the low 16 bits of a peer id; the 32-bit generation above it ends just where
// `TagShift` begins, at bit 48.
constexpr int SlotBits = 16;
constexpr enet_uint32 StrangerLimit = UdpHost::StrangerSeconds * 1000;

// The host whose `enet_host_service` runs on this thread, for the interception of datagrams.
thread_local UdpHost* servicing = nullptr;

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

// Binds a socket of a group that shares the port. Before the first, a socket that does not share must be able to bind
// the port: another relay's group would let this one in too, and hand it a share of its devices. Port 0 takes a free
// port, which the address then names.
ENetSocket BindShared(ENetAddress& address, bool isFirst)
{
    if (isFirst) {
        const ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        const bool isFree = enet_socket_bind(probe, &address) == 0;
        // The system has just chosen a port. Writing it into `address` makes this socket and the
        // later ones of the group bind the same one.
        if (isFree && address.port == 0)
            enet_socket_get_address(probe, &address);
        enet_socket_destroy(probe);
        if (!isFree)
            return ENET_SOCKET_NULL;
    }

    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    constexpr int Yes = 1;
    // Has to be set before the bind, and on every socket of the group, or the second bind to the
    // port fails.
    setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &Yes, sizeof Yes);
    // This socket replaces the one the library opened, so it needs its options set here. A
    // blocking one would hold up `Service` once nothing is left to read.
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    enet_socket_set_option(socket, ENET_SOCKOPT_SNDBUF, 1 << 20);
    if (enet_socket_bind(socket, &address) != 0) {
        enet_socket_destroy(socket);
        return ENET_SOCKET_NULL;
    }
    return socket;
}

void Tune(ENetPeer& peer)
{
    // With equal bounds the number of resends no longer matters: a reliable packet left unanswered
    // for 10 seconds ends the connection. For a dialler this replaces the shorter `DialLimit` once
    // it is connected.
    enet_peer_timeout(&peer, 0, SilenceLimit, SilenceLimit);
    // Left to itself, the library answers uneven delay by throwing motion away.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

// The library doubles its patience with every loss, and all that follows a lost packet waits with it: on a lossy radio
// link a match would stand still for seconds. While the peer is plainly there, resend at the pace of a round trip.
void HurryResends(ENetPeer& peer)
{
    // A round trip of 80 ms with a variance of 10 gives 100 ms; one of 20 with 5 gives 30, which
    // is raised to 60.
    const enet_uint32 patience = std::max(peer.roundTripTime + 2 * peer.roundTripTimeVariance, ShortestResend);
    ENetList& unanswered = peer.sentReliableCommands;
    for (auto* node = enet_list_begin(&unanswered); node != enet_list_end(&unanswered); node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, patience);
        // The library does not look at its time-outs before `nextTimeout`, so a shorter patience
        // has no effect unless this is brought forward too.
        if (ENET_TIME_LESS(command.sentTime + patience, peer.nextTimeout))
            peer.nextTimeout = command.sentTime + patience;
    }
}

std::uint64_t TakeTotal(enet_uint32& bytes, enet_uint32& datagrams)
{
    constexpr std::uint64_t IpAndUdpHeaders = 28;
    // Reading resets both counters: 1000 bytes in 10 datagrams make 1280, and the next call starts
    // from 0.
    return std::exchange(bytes, 0) + IpAndUdpHeaders * std::exchange(datagrams, 0);
}

} // namespace

Result<std::vector<std::unique_ptr<UdpHost>>> UdpHost::Listen(const std::string& host, std::uint16_t port,
                                                              std::size_t socketCount, std::size_t slotsPerSocket)
{
    Result<ENetAddress> address = Resolve(host, port);
    if (!address)
        return address.Error();

    std::vector<std::unique_ptr<UdpHost>> sockets;
    for (std::size_t tag = 0; tag < socketCount; ++tag) {
        // Opened without an address, and given a bound socket instead of its own.
        ENetHost* opened = Open(nullptr, std::clamp<std::size_t>(slotsPerSocket, 1, MaxSlotsPerSocket));
        if (!opened)
            return Fail("Cannot open a UDP socket");
        // From here the `UdpHost` owns the library's host, so an early return below closes it,
        // along with the sockets already in the list.
        auto listener = std::make_unique<UdpHost>(*opened, tag, true);
        const ENetSocket socket = BindShared(*address, tag == 0);
        if (socket == ENET_SOCKET_NULL)
            return Fail("Cannot listen on UDP {}:{}: the port is taken or the address is not this host's", host, port);
        enet_socket_destroy(opened->socket);
        opened->socket = socket;
        opened->address = *address;
        opened->intercept = &UdpHost::Intercept;
        sockets.push_back(std::move(listener));
    }
    return sockets;
}

Result<std::unique_ptr<UdpHost>> UdpHost::Dial(const std::string& host, std::uint16_t port, const std::string& from)
{
    const Result<ENetAddress> address = Resolve(host, port);
    if (!address)
        return address.Error();
    std::optional<ENetAddress> local;
    if (!from.empty()) {
        const Result<ENetAddress> own = Resolve(from, 0);
        if (!own)
            return own.Error();
        local = *own;
    }
    ENetHost* opened = Open(local ? &*local : nullptr, 1);
    if (!opened)
        return Fail("Cannot open a UDP socket");

    auto dialer = std::make_unique<UdpHost>(*opened, 0, false);
    // Only starts the handshake; the outcome comes through `Service`, as `OnConnected` or
    // `OnDisconnected`.
    ENetPeer* relay = enet_host_connect(opened, &*address, ChannelCount, 0);
    if (!relay)
        return Fail("Cannot dial {}:{}", host, port);
    enet_peer_timeout(relay, 0, DialLimit, DialLimit);
    return dialer;
}

UdpHost::UdpHost(ENetHost& host, std::uint64_t tag, bool guardsSlots)
    : _host(host), _tag(tag), _guardsSlots(guardsSlots), _slots(host.peerCount), _freeSlots(host.peerCount)
{}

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
    servicing = this;
    ENetEvent event;
    for (int round = 0; round < MaxRounds && enet_host_service(&_host, &event, 0) > 0; ++round) {
        do {
            Slot& slot = SlotOf(*event.peer);
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                // Counted up before the id is made, so the new connection does not share an id
                // with the slot's previous one.
                ++slot.Generation;
                slot.IsAnnounced = true;
                Tune(*event.peer);
                handlers.OnConnected(IdOf(*event.peer));
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // The view is only good during the call, since the packet is destroyed right after
                // it.
                handlers.OnPacket(IdOf(*event.peer), ByteView(event.packet->data, event.packet->dataLength));
                enet_packet_destroy(event.packet);
            } else {
                slot.IsAnnounced = false;
                slot.IsTrusted = false;
                handlers.OnDisconnected(IdOf(*event.peer));
            }
        } while (enet_host_check_events(&_host, &event) > 0);
    }
    servicing = nullptr;
    // A newcomer's arrival evicts strangers from inside the library's receiving, where no handlers
    // are at hand, so they are reported here. Those evicted by `WatchStrangers` below wait for the
    // next `Service`.
    for (const PeerId evicted : std::exchange(_evicted, {}))
        handlers.OnDisconnected(evicted);
    WatchPeers(handlers);
    // Comes last, so that the slots emptied above are counted as free.
    if (_guardsSlots)
        WatchStrangers();
}

void UdpHost::Wait(int milliseconds) const
{
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(_host.socket, &condition, static_cast<enet_uint32>(milliseconds));
}

int UdpHost::Socket() const { return _host.socket; }

void UdpHost::Send(PeerId id, eChannel channel, ByteView packet)
{
    ENetPeer* peer = Find(id);
    if (!peer)
        return;
    // Without the fragment flag, the library would send a motion packet too big for one datagram
    // as reliable fragments, and motion would wait for resends.
    const enet_uint32 flags =
        channel == eChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    // The library owns the packet only once it has accepted it.
    if (copy && enet_peer_send(peer, static_cast<enet_uint8>(channel), copy) != 0)
        enet_packet_destroy(copy);
}

void UdpHost::Flush() { enet_host_flush(&_host); }

std::uint64_t UdpHost::TakeBytesSent() { return TakeTotal(_host.totalSentData, _host.totalSentPackets); }
std::uint64_t UdpHost::TakeBytesReceived() { return TakeTotal(_host.totalReceivedData, _host.totalReceivedPackets); }

void UdpHost::Close(PeerId id)
{
    // `Find` does not return a peer that is closing, so a `Send` after `Close` is dropped.
    if (ENetPeer* peer = Find(id))
        enet_peer_disconnect_later(peer, 0);
}

void UdpHost::Trust(PeerId id)
{
    if (ENetPeer* peer = Find(id)) {
        Slot& slot = SlotOf(*peer);
        // Marks the slot as `WatchStrangers` would. Otherwise the next watch would take the
        // connection for a new one and clear `IsTrusted` again.
        slot.IsTaken = true;
        slot.ConnectId = peer->connectID;
        slot.IsTrusted = true;
    }
}

std::string UdpHost::AddressOf(PeerId id) const
{
    const ENetPeer* peer = Find(id);
    if (!peer)
        return "an address that has gone";
    std::array<char, 16> host{};
    enet_address_get_host_ip(&peer->address, host.data(), host.size());
    return fmt::format("{}:{}", host.data(), peer->address.port);
}

PeerId UdpHost::IdOf(const ENetPeer& peer) const
{
    // Tag 0, generation 2 and slot 5 give 2 * 65536 + 5 = 131077.
    const std::uint64_t generation = _slots[peer.incomingPeerID].Generation;
    return _tag << TagShift | generation << SlotBits | peer.incomingPeerID;
}

ENetPeer* UdpHost::Find(PeerId id) const
{
    // 131077 leads back to slot 5. The second remainder keeps any number within the array; the
    // comparison below then rejects an id whose tag or generation differs.
    ENetPeer& peer = _host.peers[id % (1 << SlotBits) % _host.peerCount];
    return IdOf(peer) == id && peer.state == ENET_PEER_STATE_CONNECTED ? &peer : nullptr;
}

UdpHost::Slot& UdpHost::SlotOf(const ENetPeer& peer) { return _slots[peer.incomingPeerID]; }

// The library looks at its own time-out only when it resends, which to a silent peer it does ever more rarely.
void UdpHost::WatchPeers(const Handlers& handlers)
{
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        if (peer.state != ENET_PEER_STATE_CONNECTED || peer.lastReceiveTime == 0)
            continue;
        const enet_uint32 silence = ENET_TIME_DIFFERENCE(_host.serviceTime, peer.lastReceiveTime);
        // Between 1.5 and 10 seconds of silence the library's own growing delays stay in place, so
        // a peer that may be gone is not sent resends at full pace.
        if (silence < RecentlyHeard) {
            HurryResends(peer);
        } else if (silence > SilenceLimit) {
            SlotOf(peer).IsAnnounced = false;
            SlotOf(peer).IsTrusted = false;
            // This raises no event, so the handler has to be called here. The id still holds
            // afterwards, because slot number and generation outlive the connection.
            enet_peer_disconnect_now(&peer, 0);
            handlers.OnDisconnected(IdOf(peer));
        }
    }
}

// A datagram to no peer yet asks for a connection. It is let through only when a slot is there for it.
int UdpHost::Intercept(ENetHost* host, ENetEvent*)
{
    UdpHost* self = servicing;
    if (!self || &self->_host != host || host->receivedDataLength < sizeof(enet_uint16))
        return 0;
    enet_uint16 header = 0;
    std::memcpy(&header, host->receivedData, sizeof header);
    // A device has no peer number before it is connected and sends the highest, 4095; with at most
    // 4095 slots, counted from 0, no slot has that number. The mask strips the header's other
    // bits.
    const bool asksToConnect =
        (ENET_NET_TO_HOST_16(header) & ENET_PROTOCOL_MAXIMUM_PEER_ID) == ENET_PROTOCOL_MAXIMUM_PEER_ID;
    // 1 swallows the datagram, 0 leaves it to the library.
    return asksToConnect && !self->AdmitsNewcomer() ? 1 : 0;
}

bool UdpHost::AdmitsNewcomer()
{
    int& strangers = _strangersByAddress[_host.receivedAddress.host];
    if (strangers >= StrangersPerAddress)
        return false;

    while (_freeSlots == 0 && !_eldestStrangers.empty()) {
        const auto [slot, connectId] = _eldestStrangers.front();
        _eldestStrangers.pop_front();
        ENetPeer& peer = _host.peers[slot];
        // The list dates from the last watch. Since then the slot may have been emptied, given to
        // another connection or passed to `Trust`, and such an entry is skipped.
        if (peer.state != ENET_PEER_STATE_DISCONNECTED && peer.connectID == connectId && !_slots[slot].IsTrusted) {
            --_strangersByAddress[peer.address.host];
            Evict(peer);
            ++_freeSlots;
        }
    }
    if (_freeSlots == 0)
        return false;
    // Booked before the library has taken a slot, so that a burst of requests between two watches
    // is held to the limits. If no connection comes of it, the next recount puts that right.
    --_freeSlots;
    ++strangers;
    return true;
}

void UdpHost::Evict(ENetPeer& peer)
{
    Slot& slot = SlotOf(peer);
    // Only a connection that `OnConnected` reported gets an `OnDisconnected`. The id is noted here
    // because the reset below raises no event.
    if (std::exchange(slot.IsAnnounced, false))
        _evicted.push_back(IdOf(peer));
    slot.IsTaken = false;
    enet_peer_reset(&peer);
}

// Rebuilds the counts and the queue from the library's peers, which corrects what `AdmitsNewcomer`
// could only estimate since the last watch.
void UdpHost::WatchStrangers()
{
    _freeSlots = 0;
    _strangersByAddress.clear();
    std::vector<std::pair<std::uint32_t, std::uint16_t>> strangers;
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        Slot& slot = SlotOf(peer);
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            slot.IsTaken = false;
            ++_freeSlots;
            continue;
        }
        if (!slot.IsTaken || slot.ConnectId != peer.connectID) {
            // A new connection, even one that replaced another between two watches. The generation
            // and `IsAnnounced` are carried over because `Service` may already have set them for
            // it. `TakenAt` is when a watch first saw it, not when it asked to connect.
            slot = {.Generation = slot.Generation,
                    .IsAnnounced = slot.IsAnnounced,
                    .IsTaken = true,
                    .ConnectId = peer.connectID,
                    .TakenAt = _host.serviceTime};
        }
        if (slot.IsTrusted)
            continue;
        if (ENET_TIME_DIFFERENCE(_host.serviceTime, slot.TakenAt) > StrangerLimit) {
            Evict(peer);
            ++_freeSlots;
            continue;
        }
        ++_strangersByAddress[peer.address.host];
        strangers.emplace_back(ENET_TIME_DIFFERENCE(_host.serviceTime, slot.TakenAt), peer.incomingPeerID);
    }

    // Sorted by age, not by `TakenAt`, so the order holds when the millisecond clock wraps. Of
    // ages 1500 and 4000, the latter comes first and is the first to be evicted.
    std::ranges::sort(strangers, std::greater{});
    _eldestStrangers.clear();
    for (const auto [age, slot] : strangers)
        _eldestStrangers.emplace_back(slot, _host.peers[slot].connectID);
}

} // namespace Velk::Protocol::Relay
