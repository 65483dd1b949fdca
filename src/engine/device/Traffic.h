#pragma once

#include <cstdint>

namespace Velk {

// Running totals of this run's network payload, added to on the main thread by whoever sends or receives it.
struct Traffic {
    std::uint64_t BytesSent = 0;
    std::uint64_t BytesReceived = 0;
};

} // namespace Velk
