#pragma once

#include "protocol/relay/Messages.h"

#include <array>
#include <span>

namespace Velk::Protocol::Relay {

// Gathers messages for one receiver into few packets, because a packet's headers outweigh most messages. The packets'
// buffers are kept and filled again after a flush: a relay gathers for thousands of devices sixty times a second.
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
            Channel& packets = Packets(channel);
            for (Bytes& packet : std::span(packets.Buffers).first(packets.Used)) {
                send(channel, ByteView(packet));
                packet.clear();
            }
            packets.Used = 0;
        }
    }

private:
    struct Channel {
        std::vector<Bytes> Buffers;
        // The first this many hold packets; the rest wait to be filled.
        std::size_t Used = 0;
    };

    Channel& Packets(eChannel channel) { return _channels[static_cast<std::size_t>(channel)]; }

    Bytes& OpenPacket(eChannel channel)
    {
        Channel& packets = Packets(channel);
        if (packets.Used == 0 || packets.Buffers[packets.Used - 1].size() >= FullPacketBytes) {
            if (packets.Used == packets.Buffers.size())
                packets.Buffers.emplace_back().reserve(FullPacketBytes);
            ++packets.Used;
        }
        return packets.Buffers[packets.Used - 1];
    }

    std::array<Channel, 2> _channels;
};

} // namespace Velk::Protocol::Relay
