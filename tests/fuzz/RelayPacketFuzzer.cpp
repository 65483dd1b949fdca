#include "base/Log.h"
#include "server/relay/RelayService.h"

namespace {

using namespace Velk;
using namespace Protocol::Relay;

constexpr PeerId Bystander = 0;
constexpr PeerId PeerCount = 4;

Bytes PacketOf(const std::vector<Message>& messages)
{
    Bytes packet;
    for (const Message& message : messages)
        Encode(message, packet);
    return packet;
}

// Whatever the others say, the relay sends only what a device can read, and never drops the one who said nothing.
struct Referee final : Server::RelayTransport {
    void Send(PeerId, eChannel, ByteView packet) override
    {
        if (!Decode(packet))
            Fatal("The relay sent a malformed packet");
    }

    void Close(PeerId peer) override
    {
        if (peer == Bystander)
            Fatal("The relay dropped a bystander");
    }

    std::string AddressOf(PeerId) const override { return "the fuzzer"; }
};

void CheckRoundTrip(ByteView packet)
{
    if (const auto messages = Decode(packet)) {
        const Bytes again = PacketOf(*messages);
        if (PacketOf(Decode(again).value()) != again)
            Fatal("A packet changed on its way through the codec");
    }
}

} // namespace

// Peer 0 hosts a room and says no more, peer 1 is in it with an object, peer 2 is admitted and peer 3 a stranger. The
// input is a run of packets, each led by a byte for its sender and one for its length; no length is a hang-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Log::SetPrintedLevel(eLogLevel::Error);
    Referee referee;
    Server::RelayHall hall(
        [](std::string_view ticket, std::string_view) { return ticket.empty() ? Status() : Fail("no"); });
    Server::RelayService relay(referee, hall);
    for (PeerId peer = 0; peer < PeerCount; ++peer)
        relay.OnConnected(peer, 0);
    const Spawn object{.Object = MakeObjectId(1, 1), .BelongsToSession = true, .Pose = {}, .Words = {1, 2, 3}};
    relay.OnPacket(Bystander, PacketOf({Hello{}, CreateSession{{.Name = "R", .Size = 3, .Properties = {}}}}), 0);
    relay.OnPacket(1, PacketOf({Hello{}, JoinSession{"R"}, object}), 0);
    relay.OnPacket(2, PacketOf({Hello{}}), 0);

    double now = 0;
    for (ByteView rest(data, size); rest.size() >= 2; now += 0.3) {
        const PeerId sender = 1 + rest[0] % (PeerCount - 1);
        const ByteView packet = rest.subspan(2, std::min<std::size_t>(rest[1], rest.size() - 2));
        rest = rest.subspan(2 + packet.size());

        CheckRoundTrip(packet);
        if (packet.empty())
            relay.OnDisconnected(sender);
        else
            relay.OnPacket(sender, packet, now);
        relay.Flush(now);
    }
    return 0;
}
