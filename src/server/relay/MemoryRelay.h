#pragma once

#include "protocol/relay/Link.h"
#include "server/relay/RelayHall.h"

#include <memory>

namespace Velk::Server {

// The relay inside the game's own process. It has no thread and needs no update: it works when a link is used, so a
// run depends on nothing but the clock it is given.
class MemoryRelay {
public:
    MemoryRelay(TicketCheck redeemTicket, std::function<double()> secondsNow,
                std::size_t maxDevices = RelayHall::DefaultMaxDevices);
    ~MemoryRelay();

    // A link may outlive the relay; it is closed then.
    std::unique_ptr<Protocol::Relay::Link> Connect();

private:
    class Hub;
    class HubLink;

    std::shared_ptr<Hub> _hub;
};

} // namespace Velk::Server
