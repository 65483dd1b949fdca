#pragma once

#include "protocol/relay/Messages.h"

#include <array>

namespace Velk::Protocol::Relay {

// Gathers messages for one receiver into few packets, because a packet's headers outweigh most messages.
class Outbox {
public:
    void Add(const Message& message) { Encode(message, OpenPacket(ChannelOf(message))); }

    void AddEncoded(eChannel channel, ByteView message)
    {
        Bytes& packet = OpenPacket(channel);
        packet.insert(packet.end(), message.begin(), message.end());
    }

    // Hands every packet to `send(channel, packet)` and forgets it.
    void Flush(auto send)
    {
        for (const eChannel channel : {eChannel::Reliable, eChannel::Motion}) {
            for (const Bytes& packet : Packets(channel))
                send(channel, ByteView(packet));
            Packets(channel).clear();
        }
    }

private:
    std::vector<Bytes>& Packets(eChannel channel) { return _packets[static_cast<std::size_t>(channel)]; }

    Bytes& OpenPacket(eChannel channel)
    {
        std::vector<Bytes>& packets = Packets(channel);
        if (packets.empty() || packets.back().size() >= FullPacketBytes)
            packets.emplace_back().reserve(FullPacketBytes);
        return packets.back();
    }

    std::array<std::vector<Bytes>, 2> _packets;
};

} // namespace Velk::Protocol::Relay
