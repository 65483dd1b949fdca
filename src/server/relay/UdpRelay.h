#pragma once

#include "base/Result.h"
#include "server/relay/TicketCheck.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velk::Server {

// The relay on a UDP port. It serves from a thread of its own, which also runs the ticket check, until it is destroyed.
class UdpRelay {
public:
    // Port 0 picks a free one.
    static Result<std::unique_ptr<UdpRelay>> Start(const std::string& host, std::uint16_t port,
                                                   TicketCheck redeemTicket);
    ~UdpRelay();

    std::uint16_t Port() const;

private:
    class Worker;

    explicit UdpRelay(std::unique_ptr<Worker> worker);

    std::unique_ptr<Worker> _worker;
};

} // namespace Velk::Server
