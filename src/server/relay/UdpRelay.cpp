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
// The sockets are emptied more often, so that their buffers do not overflow, and each time a share of the devices is
// sent to.
constexpr std::chrono::milliseconds ReadInterval{4};
constexpr int RoundsPerBeat = SendInterval / ReadInterval;

struct SocketLayout {
    std::size_t Count;
    std::size_t Slots;
};

// The system spreads devices over the sockets by their addresses, which is even only on average; and strangers take
// slots too, for a few seconds each. Every thread gets as many sockets, and so about as many devices.
SocketLayout SocketsFor(const UdpRelay::Setup& setup)
{
    const auto ceilingOf = [](std::size_t dividend, std::size_t divisor) { return (dividend + divisor - 1) / divisor; };
    const std::size_t slots = setup.MaxDevices * 3 / 2 + 2048;
    const auto threads = static_cast<std::size_t>(setup.Threads);
    const std::size_t count = ceilingOf(ceilingOf(slots, UdpHost::MaxSlotsPerSocket), threads) * threads;
    return {count, ceilingOf(slots, count)};
}

} // namespace

// One thread, with the sockets it serves and the devices that reach it through them.
class UdpRelay::Worker final : RelayTransport {
public:
    // The threads' rounds are staggered by `offset`, so that they do not all send at once either.
    Worker(RelayHall& hall, std::vector<std::unique_ptr<UdpHost>> sockets, Clock::time_point start,
           Clock::duration offset)
        : _sockets(std::move(sockets)), _service(*this, hall), _start(start), _offset(offset)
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

        // Each round reads every socket and sends to one share of the devices, so that every device still hears
        // once a beat, and the datagrams leave in a steady stream rather than in one burst that the last of them
        // waits out. The shares keep to the beat: a thread kept waiting for a core reads less often, and sends to
        // every share whose turn has come meanwhile.
        std::int64_t sentRound = -1;
        for (Clock::time_point roundAt = Clock::now(); !stop.stop_requested();) {
            if (!_service.HasPeers()) {
                WaitForDatagrams();
                roundAt = Clock::now();
            }
            std::this_thread::sleep_until(roundAt);
            for (const auto& socket : _sockets)
                socket->Service(handlers);
            const std::int64_t round = RoundAt(Clock::now());
            for (std::int64_t due = std::max(sentRound + 1, round - RoundsPerBeat + 1); due <= round; ++due)
                _service.Flush(Now(), static_cast<int>(due % RoundsPerBeat), RoundsPerBeat);
            sentRound = round;
            for (const auto& socket : _sockets)
                socket->Flush();
            roundAt = _start + _offset + (round + 1) * ReadInterval;
        }
    }

    // The rounds are counted from the relay's start, each thread's a little later than the one before.
    std::int64_t RoundAt(Clock::time_point time) const
    {
        return std::max<std::int64_t>((time - _start - _offset) / ReadInterval, 0);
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
    Clock::duration _offset;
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
    for (std::size_t index = 0; index < shares.size(); ++index) {
        const Clock::duration offset = ReadInterval * static_cast<int>(index) / static_cast<int>(shares.size());
        relay->_workers.push_back(std::make_unique<Worker>(relay->_hall, std::move(shares[index]), start, offset));
    }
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
