#pragma once

#include "base/Result.h"

#include <functional>
#include <string_view>

namespace Velk::Server {

// Says whether a ticket admits its bearer to a region, and uses it up; or why it does not.
using TicketCheck = std::function<Status(std::string_view ticket, std::string_view region)>;

} // namespace Velk::Server
