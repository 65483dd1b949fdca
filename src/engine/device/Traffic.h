#pragma once

#include <cstdint>

namespace Velk {

// Running totals of this run's match traffic, headers included, added to on the main thread.
struct Traffic {
    std::uint64_t BytesSent = 0;
    std::uint64_t BytesReceived = 0;
};

} // namespace Velk
