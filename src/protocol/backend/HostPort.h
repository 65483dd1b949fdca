/*
 * Splits an address at its last colon, so ":8080" gives an empty host and port 8080.
 */
#pragma once

#include "base/Strings.h"

#include <utility>

namespace Velk::Protocol {

// "host:port", where the host may be left out.
struct HostPort {
    std::string Host;
    std::uint16_t Port = 0;

    static std::optional<HostPort> Parse(std::string_view text)
    {
        const std::size_t colon = text.rfind(':');
        // Without a colon there is no port and nothing is returned, as for a port outside 0 to
        // 65535.
        const std::optional<int> port = colon == text.npos ? std::nullopt : ParseInt(text.substr(colon + 1));
        if (!port || !std::in_range<std::uint16_t>(*port))
            return std::nullopt;
        return HostPort{std::string(text.substr(0, colon)), static_cast<std::uint16_t>(*port)};
    }
};

} // namespace Velk::Protocol
