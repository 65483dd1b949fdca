#pragma once

#include <functional>
#include <string_view>

namespace Velk::Server {

// Says whether a ticket admits its bearer to a region, and uses it up.
using TicketCheck = std::function<bool(std::string_view ticket, std::string_view region)>;

} // namespace Velk::Server
