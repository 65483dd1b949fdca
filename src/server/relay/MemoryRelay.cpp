/*
 * Runs a relay by direct calls: a link hands its packets straight to the service, and the hub,
 * acting as the service's transport, puts the answers in a mailbox per link. Answers wait in the
 * service until a link with an empty mailbox asks for one, which flushes them. The mailboxes have
 * no lock, so the links of one relay must not be used by several threads at once.
 */
#include "server/relay/MemoryRelay.h"

#include "server/relay/RelayService.h"

#include <deque>

namespace Velk::Server {

class MemoryRelay::Hub final : public RelayTransport {
public:
    struct Mailbox {
        std::deque<Relay::Bytes> Packets;
        bool IsOpen = true;
    };

    Hub(TicketCheck redeemTicket, std::function<double()> secondsNow, std::size_t maxDevices)
        : Hall(std::move(redeemTicket), maxDevices), Service(*this, Hall), Now(std::move(secondsNow))
    {}

    void Send(PeerId peer, Relay::eChannel, Relay::ByteView packet) override
    {
        Mailboxes.at(peer).Packets.emplace_back(packet.begin(), packet.end());
    }

    // The mailbox stays, so that packets sent before closing, such as a refusal, can still be
    // received.
    void Close(PeerId peer) override { Mailboxes.at(peer).IsOpen = false; }
    std::string AddressOf(PeerId) const override { return "this process"; }

    // Declared before the service, whose destructor still gives seats back to the hall.
    RelayHall Hall;
    RelayService Service;
    std::function<double()> Now;
    std::map<PeerId, Mailbox> Mailboxes;
    PeerId LastPeer = 0;
};

class MemoryRelay::HubLink final : public Relay::Link {
public:
    explicit HubLink(const std::shared_ptr<Hub>& hub) : _hub(hub), _peer(++hub->LastPeer)
    {
        // The mailbox must exist before the service knows the peer, because `Send` and `Close`
        // throw for a peer without one.
        hub->Mailboxes.try_emplace(_peer);
        hub->Service.OnConnected(_peer, hub->Now());
    }

    ~HubLink() override
    {
        if (const auto hub = _hub.lock()) {
            // Harmless after the service has dropped the peer itself, as it ignores ids it does
            // not know.
            hub->Service.OnDisconnected(_peer);
            hub->Mailboxes.erase(_peer);
        }
    }

    Relay::eLinkState State() const override
    {
        const auto hub = _hub.lock();
        return hub && hub->Mailboxes.at(_peer).IsOpen ? Relay::eLinkState::Connected : Relay::eLinkState::Closed;
    }

    void Send(Relay::eChannel, Relay::ByteView packet) override
    {
        if (const auto hub = _hub.lock())
            hub->Service.OnPacket(_peer, packet, hub->Now());
    }

    std::optional<Relay::Bytes> Receive() override
    {
        const auto hub = _hub.lock();
        if (!hub)
            return std::nullopt;

        std::deque<Relay::Bytes>& packets = hub->Mailboxes.at(_peer).Packets;
        // Flushing only when nothing is left keeps the order of packets and saves a flush per
        // packet.
        if (packets.empty())
            hub->Service.Flush(hub->Now());
        if (packets.empty())
            return std::nullopt;
        Relay::Bytes packet = std::move(packets.front());
        packets.pop_front();
        return packet;
    }

private:
    std::weak_ptr<Hub> _hub;
    PeerId _peer;
};

MemoryRelay::MemoryRelay(TicketCheck redeemTicket, std::function<double()> secondsNow, std::size_t maxDevices)
    : _hub(std::make_shared<Hub>(std::move(redeemTicket), std::move(secondsNow), maxDevices))
{}

MemoryRelay::~MemoryRelay() = default;

std::unique_ptr<Relay::Link> MemoryRelay::Connect() { return std::make_unique<HubLink>(_hub); }

} // namespace Velk::Server
