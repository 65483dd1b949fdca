#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Velk::Protocol::Relay {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Names one connection; a transport never uses a number twice.
using PeerId = std::uint64_t;

// Reliable packets all arrive, in order. Motion packets may be lost, and never wait for a reliable one.
enum class eChannel : std::uint8_t { Reliable, Motion };

enum class eLinkState { Connecting, Connected, Closed };

// A device's connection to a relay. Destroying it delivers what was sent, if it can, and hangs up.
class Link {
public:
    virtual ~Link() = default;

    virtual eLinkState State() const = 0;
    virtual void Send(eChannel channel, ByteView packet) = 0;

    // Packets that arrived before the link closed can still be taken afterwards.
    virtual std::optional<Bytes> Receive() = 0;
};

} // namespace Velk::Protocol::Relay
