#pragma once

#include "base/Result.h"
#include "server/relay/RelayHall.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velk::Server {

// The relay on a UDP port. It serves from threads of its own, which also run the ticket check, until it is destroyed.
class UdpRelay {
public:
    struct Setup {
        std::string Host = "127.0.0.1";
        // 0 picks a free one.
        std::uint16_t Port = 0;
        TicketCheck RedeemTicket;
        int Threads = 1;
        std::size_t MaxDevices = RelayHall::DefaultMaxDevices;
    };

    static Result<std::unique_ptr<UdpRelay>> Start(Setup setup);
    ~UdpRelay();

    std::uint16_t Port() const;
    const RelayHall& Hall() const { return _hall; }

private:
    class Worker;

    explicit UdpRelay(Setup& setup);

    RelayHall _hall;
    std::vector<std::unique_ptr<Worker>> _workers;
};

} // namespace Velk::Server
