/*
 * Carries relay packets over UDP on a thread of its own. That thread dials, then services the host
 * until the link closes or is told to stop, and its handlers change the state and queue the
 * packets that arrive. The owner calls Send, Receive and State from outside, and one mutex guards
 * what both sides share.
 */
#include "engine/device/Traffic.h"
#include "engine/scene/Engine.h"
#include "online/session/RelayRoute.h"
#include "protocol/relay/UdpHost.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace Velk::Online {

namespace {

using namespace Protocol::Relay;

constexpr int ServiceMilliseconds = 10;
// How long a closing link waits for its last packets to be acknowledged.
constexpr std::chrono::milliseconds Linger{400};

// The thread answers the relay's pings, so a main thread that is busy or blocked is not taken for a silent device.
class UdpLink final : public Link {
public:
    // The lambda owns the host name, because the thread may outlast the constructor's arguments.
    UdpLink(std::string host, std::uint16_t port)
        : _thread([this, host = std::move(host), port](const std::stop_token& stop) { Run(host, port, stop); })
    {}

    eLinkState State() const override
    {
        const std::scoped_lock lock(_mutex);
        return _state;
    }

    void Send(eChannel channel, ByteView packet) override
    {
        const std::scoped_lock lock(_mutex);
        // A packet sent before the connection stands, or after it closed, is dropped without an
        // error.
        if (_state == eLinkState::Connected) {
            _host->Send(_relay, channel, packet);
            _host->Flush();
        }
    }

    std::optional<Bytes> Receive() override
    {
        const std::scoped_lock lock(_mutex);
        // Counted before the queue is looked at, so traffic is added up even when no packet is
        // waiting. It runs on the caller's thread, not the link's.
        CountTraffic();
        // The state is not asked, so packets that came before a disconnect can still be taken.
        if (_arrived.empty())
            return std::nullopt;
        Bytes packet = std::move(_arrived.front());
        _arrived.pop_front();
        return packet;
    }

private:
    void Run(const std::string& host, std::uint16_t port, const std::stop_token& stop)
    {
        auto dialed = UdpHost::Dial(host, port);
        if (!dialed) {
            Log::Warning("{}", dialed.Reason());
            const std::scoped_lock lock(_mutex);
            // A failed dial looks like a closed link to the owner. _host stays null, which is why
            // Send and CountTraffic check for Connected first.
            _state = eLinkState::Closed;
            return;
        }

        _host = std::move(*dialed);
        while (!stop.stop_requested() && State() != eLinkState::Closed)
            Service();

        // A link that never connected, or that the relay closed, has nobody to say goodbye to and
        // ends without lingering.
        if (State() != eLinkState::Connected)
            return;
        _host->Close(_relay);
        const auto deadline = std::chrono::steady_clock::now() + Linger;
        // Servicing must go on here, since the closing handshake needs it and OnDisconnected ends
        // the loop early. Destroying a connected link can therefore block for about 400 ms.
        while (State() != eLinkState::Closed && std::chrono::steady_clock::now() < deadline)
            Service();
    }

    void Service()
    {
        // Waits without the lock, so Send and Receive are not held up for the 10 ms. The handlers
        // run under the lock taken next and must not call State, Send or Receive, which would lock
        // the same mutex again.
        _host->Wait(ServiceMilliseconds);
        const std::scoped_lock lock(_mutex);
        _host->Service(_handlers);
    }

    void CountTraffic()
    {
        if (_state != eLinkState::Connected)
            return;
        Traffic& traffic = Engine::Get<Traffic>();
        traffic.BytesSent += _host->TakeBytesSent();
        traffic.BytesReceived += _host->TakeBytesReceived();
    }

    void OnConnected(PeerId relay)
    {
        _relay = relay;
        _state = eLinkState::Connected;
    }

    mutable std::mutex _mutex;
    std::unique_ptr<UdpHost> _host;
    PeerId _relay = 0;
    eLinkState _state = eLinkState::Connecting;
    std::deque<Bytes> _arrived;
    const UdpHost::Handlers _handlers{
        .OnConnected = [this](PeerId relay) { OnConnected(relay); },
        .OnPacket = [this](PeerId, ByteView packet) { _arrived.emplace_back(packet.begin(), packet.end()); },
        .OnDisconnected = [this](PeerId) { _state = eLinkState::Closed; }};
    // Declared last, so it starts when the other members are ready, and is stopped and joined
    // before they are destroyed.
    std::jthread _thread;
};

} // namespace

std::unique_ptr<Link> OpenUdpLink(std::string host, std::uint16_t port)
{
    return std::make_unique<UdpLink>(std::move(host), port);
}

} // namespace Velk::Online
