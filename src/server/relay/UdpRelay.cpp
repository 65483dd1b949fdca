#include "server/relay/UdpRelay.h"

#include "protocol/relay/UdpHost.h"
#include "server/relay/RelayService.h"

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <pthread.h>
#include <thread>

namespace Velk::Server {

namespace {

using Clock = std::chrono::steady_clock;
using Relay::UdpHost;

// Traffic is gathered this long and leaves in one datagram for each device. Passed on singly, the headers alone would
// cost a device more than the whole match does now.
constexpr std::chrono::milliseconds SendInterval{16};
// The sockets are emptied more often, so that their buffers do not overflow.
constexpr std::chrono::milliseconds ReadInterval{4};

struct SocketLayout {
    std::size_t Count;
    std::size_t Slots;
};

// The system spreads devices over the sockets by their addresses, which is even only on average; and strangers take
// slots too, for a few seconds each.
SocketLayout SocketsFor(const UdpRelay::Setup& setup)
{
    const auto ceilingOf = [](std::size_t dividend, std::size_t divisor) { return (dividend + divisor - 1) / divisor; };
    const std::size_t slots = setup.MaxDevices * 3 / 2 + 2048;
    const std::size_t count =
        std::max(static_cast<std::size_t>(setup.Threads), ceilingOf(slots, UdpHost::MaxSlotsPerSocket));
    return {count, ceilingOf(slots, count)};
}

} // namespace

// One thread, with the sockets it serves and the devices that reach it through them.
class UdpRelay::Worker final : RelayTransport {
public:
    Worker(RelayHall& hall, std::vector<std::unique_ptr<UdpHost>> sockets, Clock::time_point start)
        : _sockets(std::move(sockets)), _service(*this, hall), _start(start)
    {}

    ~Worker()
    {
        _thread.request_stop();
        _thread.join();
    }

    void Run()
    {
        _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    void AskToStop() { _thread.request_stop(); }

    std::uint16_t Port() const { return _sockets.front()->Port(); }

private:
    UdpHost& SocketOf(PeerId peer) const
    {
        const auto own = std::ranges::find(_sockets, peer >> UdpHost::TagShift, &UdpHost::Tag);
        return own != _sockets.end() ? **own : *_sockets.front();
    }

    void Send(PeerId peer, Relay::eChannel channel, Relay::ByteView packet) override
    {
        SocketOf(peer).Send(peer, channel, packet);
    }

    void Close(PeerId peer) override { SocketOf(peer).Close(peer); }
    void Trust(PeerId peer) override { SocketOf(peer).Trust(peer); }
    std::string AddressOf(PeerId peer) const override { return SocketOf(peer).AddressOf(peer); }

    double Now() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

    void Serve(const std::stop_token& stop)
    {
        pthread_setname_np(pthread_self(), "relay");
        const UdpHost::Handlers handlers{
            .OnConnected = [this](PeerId peer) { _service.OnConnected(peer, Now()); },
            .OnPacket = [this](PeerId peer, Relay::ByteView packet) { _service.OnPacket(peer, packet, Now()); },
            .OnDisconnected = [this](PeerId peer) { _service.OnDisconnected(peer); }};

        // The sends keep to their own beat, so that a thread kept waiting for a core reads less often rather than
        // sends later.
        for (Clock::time_point sendAt = Clock::now() + SendInterval; !stop.stop_requested();) {
            if (!_service.HasPeers()) {
                WaitForDatagrams();
                sendAt = std::max(sendAt, Clock::now());
            }
            std::this_thread::sleep_until(std::min(Clock::now() + ReadInterval, sendAt));
            for (const auto& socket : _sockets)
                socket->Service(handlers);
            if (Clock::now() < sendAt)
                continue;
            _service.Flush(Now());
            for (const auto& socket : _sockets)
                socket->Flush();
            sendAt = std::max(sendAt + SendInterval, Clock::now());
        }
    }

    // A thread without devices sleeps until one knocks, for a while at most.
    void WaitForDatagrams() const
    {
        constexpr int IdleMilliseconds = 100;
        std::vector<pollfd> sockets;
        sockets.reserve(_sockets.size());
        for (const auto& socket : _sockets)
            sockets.push_back({.fd = socket->Socket(), .events = POLLIN, .revents = 0});
        poll(sockets.data(), sockets.size(), IdleMilliseconds);
    }

    std::vector<std::unique_ptr<UdpHost>> _sockets;
    RelayService _service;
    Clock::time_point _start;
    std::jthread _thread;
};

Result<std::unique_ptr<UdpRelay>> UdpRelay::Start(Setup setup)
{
    setup.Threads = std::max(setup.Threads, 1);
    const SocketLayout layout = SocketsFor(setup);
    auto sockets = UdpHost::Listen(setup.Host, setup.Port, layout.Count, layout.Slots);
    if (!sockets)
        return sockets.Error();

    std::unique_ptr<UdpRelay> relay(new UdpRelay(setup));
    const Clock::time_point start = Clock::now();
    std::vector<std::vector<std::unique_ptr<UdpHost>>> shares(static_cast<std::size_t>(setup.Threads));
    for (std::size_t index = 0; index < sockets->size(); ++index)
        shares[index % shares.size()].push_back(std::move((*sockets)[index]));
    for (auto& share : shares)
        relay->_workers.push_back(std::make_unique<Worker>(relay->_hall, std::move(share), start));
    for (const auto& worker : relay->_workers)
        worker->Run();
    return relay;
}

UdpRelay::UdpRelay(Setup& setup) : _hall(std::move(setup.RedeemTicket), setup.MaxDevices) {}

// The workers go first, and take their devices out of the hall as they go. Each may be waiting out its idle poll, so
// all are asked before any is waited for, and a relay of many threads stops as soon as one of a single thread.
UdpRelay::~UdpRelay()
{
    for (const auto& worker : _workers)
        worker->AskToStop();
    _workers.clear();
}

std::uint16_t UdpRelay::Port() const { return _workers.front()->Port(); }

} // namespace Velk::Server
