#pragma once

#include "base/Result.h"
#include "protocol/relay/Link.h"

#include <functional>
#include <memory>

struct _ENetHost;
struct _ENetPeer;

namespace Velk::Protocol::Relay {

// A UDP socket with reliable connections over it: many at a relay, one at a device. For one thread at a time.
class UdpHost {
public:
    struct Handlers {
        std::function<void(PeerId)> OnConnected;
        std::function<void(PeerId, ByteView)> OnPacket;
        // Also for a peer that never answered or has fallen silent, and at the end of a `Close`.
        std::function<void(PeerId)> OnDisconnected;
    };

    static Result<std::unique_ptr<UdpHost>> Listen(const std::string& host, std::uint16_t port, std::size_t maxPeers);
    static Result<std::unique_ptr<UdpHost>> Dial(const std::string& host, std::uint16_t port);

    explicit UdpHost(_ENetHost& host);
    ~UdpHost();
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;

    std::uint16_t Port() const;

    // Receives, acknowledges, resends and pings. Does not wait.
    void Service(const Handlers& handlers);
    // Returns when a datagram has arrived or the time is up. Safe while another thread uses the host.
    void Wait(int milliseconds) const;

    void Send(PeerId id, eChannel channel, ByteView packet);
    void Flush();
    // Hangs up once everything sent has been acknowledged.
    void Close(PeerId id);

    // What went over the wire since the last call, with all headers.
    std::uint64_t TakeBytesSent();
    std::uint64_t TakeBytesReceived();

private:
    PeerId IdOf(const _ENetPeer& peer) const;
    _ENetPeer* Find(PeerId id) const;
    void WatchPeers(const Handlers& handlers);

    _ENetHost& _host;
    // By slot of the host: how many connections it has carried.
    std::vector<std::uint32_t> _generations;
};

} // namespace Velk::Protocol::Relay
