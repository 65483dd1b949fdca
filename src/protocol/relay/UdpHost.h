#pragma once

#include "base/Result.h"
#include "protocol/relay/Link.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace Velk::Protocol::Relay {

// A UDP socket with reliable connections over it: many at a relay, one at a device. For one thread at a time.
//
// At a relay, a peer is a stranger until `Trust`: its handshake, its greeting and its refusal must all be over within
// `StrangerSeconds`, an address may have only `StrangersPerAddress` strangers at a time, and when every slot is taken
// the oldest stranger gives way to a newcomer. So a flood of connections that never finish, or never speak, keeps no
// one else out.
class UdpHost {
public:
    struct Handlers {
        std::function<void(PeerId)> OnConnected;
        std::function<void(PeerId, ByteView)> OnPacket;
        // Also for a peer that never answered or has fallen silent, and at the end of a `Close`.
        std::function<void(PeerId)> OnDisconnected;
    };

    static constexpr int StrangerSeconds = 5;
    static constexpr int StrangersPerAddress = 16;
    // The most that one socket can carry.
    static constexpr std::size_t MaxSlotsPerSocket = 4095;

    // Sockets that share one port, each with as many slots (at most `MaxSlotsPerSocket`). Every round of service walks
    // all of a socket's slots, so they should be no more than it needs. The system hands each device's datagrams to
    // the same socket all along; the first has the tag 0, and the rest count up from it. Port 0 picks a free one.
    static Result<std::vector<std::unique_ptr<UdpHost>>> Listen(const std::string& host, std::uint16_t port,
                                                                std::size_t socketCount, std::size_t slotsPerSocket);
    // From a local address of the caller's choosing, or of the system's.
    static Result<std::unique_ptr<UdpHost>> Dial(const std::string& host, std::uint16_t port,
                                                 const std::string& from = "");

    // The tag is in every peer id that the host hands out, above `TagShift`.
    UdpHost(_ENetHost& host, std::uint64_t tag, bool guardsSlots);
    ~UdpHost();
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;

    std::uint16_t Port() const;
    std::uint64_t Tag() const { return _tag; }

    // Receives, acknowledges, resends and pings. Does not wait.
    void Service(const Handlers& handlers);
    // Returns when a datagram has arrived or the time is up. Safe while another thread uses the host.
    void Wait(int milliseconds) const;
    // For a caller that waits on many hosts at once.
    int Socket() const;

    void Send(PeerId id, eChannel channel, ByteView packet);
    void Flush();
    // Hangs up once everything sent has been acknowledged.
    void Close(PeerId id);
    void Trust(PeerId id);
    // The peer's IPv4 address and port, while it is connected.
    std::string AddressOf(PeerId id) const;

    static constexpr int TagShift = 48;

    // What went over the wire since the last call, with all headers.
    std::uint64_t TakeBytesSent();
    std::uint64_t TakeBytesReceived();

private:
    struct Slot {
        // How many connections it has carried.
        std::uint32_t Generation = 0;
        // Whether `OnConnected` was called for the present connection.
        bool IsAnnounced = false;
        // As of the last watch, or of `Trust`.
        bool IsTaken = false;
        std::uint32_t ConnectId = 0;
        std::uint32_t TakenAt = 0;
        bool IsTrusted = false;
    };

    static int Intercept(_ENetHost* host, _ENetEvent* event);
    bool AdmitsNewcomer();
    void Evict(_ENetPeer& peer);

    PeerId IdOf(const _ENetPeer& peer) const;
    _ENetPeer* Find(PeerId id) const;
    Slot& SlotOf(const _ENetPeer& peer);
    void WatchPeers(const Handlers& handlers);
    void WatchStrangers();

    _ENetHost& _host;
    std::uint64_t _tag;
    bool _guardsSlots;
    std::vector<Slot> _slots;
    // As of the last watch, and counting the newcomers let in since.
    std::size_t _freeSlots = 0;
    std::unordered_map<std::uint32_t, int> _strangersByAddress;
    // Slots and their connections, the longest-waiting stranger first.
    std::deque<std::pair<std::uint16_t, std::uint32_t>> _eldestStrangers;
    std::vector<PeerId> _evicted;
};

} // namespace Velk::Protocol::Relay
