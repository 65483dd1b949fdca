#pragma once

#include "base/Result.h"
#include "protocol/relay/Link.h"

#include <functional>
#include <memory>
#include <string>

namespace Velk::Online {

// A fresh link to the relay of a region, and the ticket that admits it.
struct RelayRoute {
    std::unique_ptr<Protocol::Relay::Link> Link;
    std::string Ticket;
    std::string Region;
};

// Finds the route to a region, or to the best one when the name is empty. Answers once, on the main thread.
using RelayFinder = std::function<void(const std::string& region, std::function<void(Result<RelayRoute>)> answer)>;

// Returns at once; the link connects, and keeps itself alive, on a thread of its own.
std::unique_ptr<Protocol::Relay::Link> OpenUdpLink(std::string host, std::uint16_t port);

} // namespace Velk::Online
