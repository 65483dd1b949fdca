#include "server/relay/UdpRelay.h"

#include "protocol/relay/UdpHost.h"
#include "server/relay/RelayService.h"

#include <chrono>
#include <thread>

namespace Velk::Server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MaxPeers = 2048;

// Traffic is gathered this long and leaves in one datagram for each device. Passed on singly, the headers alone would
// cost a device more than the whole match does now.
constexpr std::chrono::milliseconds SendInterval{16};
// The socket is emptied more often, so that its buffer does not overflow.
constexpr int ReadsPerSend = 2;

} // namespace

class UdpRelay::Worker final : RelayTransport {
public:
    Worker(std::unique_ptr<Relay::UdpHost> host, TicketCheck redeemTicket)
        : _host(std::move(host)), _service(*this, std::move(redeemTicket))
    {}

    std::uint16_t Port() const { return _host->Port(); }

private:
    void Send(PeerId peer, Relay::eChannel channel, Relay::ByteView packet) override
    {
        _host->Send(peer, channel, packet);
    }

    void Close(PeerId peer) override { _host->Close(peer); }

    double Now() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

    void Serve(const std::stop_token& stop)
    {
        const Relay::UdpHost::Handlers handlers{
            .OnConnected = [this](PeerId peer) { _service.OnConnected(peer, Now()); },
            .OnPacket = [this](PeerId peer, Relay::ByteView packet) { _service.OnPacket(peer, packet, Now()); },
            .OnDisconnected = [this](PeerId peer) { _service.OnDisconnected(peer); }};

        for (Clock::time_point next = Clock::now(); !stop.stop_requested();) {
            for (int read = 0; read < ReadsPerSend; ++read) {
                next = std::max(next + SendInterval / ReadsPerSend, Clock::now());
                std::this_thread::sleep_until(next);
                _host->Service(handlers);
            }
            _service.Flush(Now());
            _host->Flush();
        }
    }

    std::unique_ptr<Relay::UdpHost> _host;
    RelayService _service;
    Clock::time_point _start = Clock::now();
    std::jthread _thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

Result<std::unique_ptr<UdpRelay>> UdpRelay::Start(const std::string& host, std::uint16_t port, TicketCheck redeemTicket)
{
    auto listener = Relay::UdpHost::Listen(host, port, MaxPeers);
    if (!listener)
        return listener.Error();
    auto worker = std::make_unique<Worker>(std::move(*listener), std::move(redeemTicket));
    return std::unique_ptr<UdpRelay>(new UdpRelay(std::move(worker)));
}

UdpRelay::UdpRelay(std::unique_ptr<Worker> worker) : _worker(std::move(worker)) {}

UdpRelay::~UdpRelay() = default;

std::uint16_t UdpRelay::Port() const { return _worker->Port(); }

} // namespace Velk::Server
