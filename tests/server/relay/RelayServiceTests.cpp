#include "server/relay/RelayService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velk::Server {

using namespace Relay;

namespace {

// Peers 1 and 2 share a room, in which peer 2 (player 1) owns an object of two words.
class RelayServiceTest : public testing::Test, RelayTransport {
protected:
    static constexpr ObjectId Owned = MakeObjectId(1, 1);

    RelayServiceTest()
    {
        Arrive(1, CreateSession{{.Name = "Room", .Size = 3, .Properties = {}}});
        ArriveInRoom(2);
    }

    static Spawn SpawnOf(ObjectId id) { return {.Object = id, .Pose = {}, .Words = {1, 2}}; }

    static Bytes PacketOf(const Message& message)
    {
        Bytes packet;
        Encode(message, packet);
        return packet;
    }

    void Arrive(PeerId peer, const Message& request)
    {
        _service.OnConnected(peer, _now);
        Say(peer, Hello{.Ticket = "good", .Region = "eu"});
        Say(peer, request);
    }

    void ArriveInRoom(PeerId peer)
    {
        Arrive(peer, JoinSession{"Room"});
        Say(peer, SpawnOf(MakeObjectId(1, ++_serial)));
        _service.Flush(_now);
        _heard.clear();
    }

    void Say(PeerId peer, const Message& message) { _service.OnPacket(peer, PacketOf(message), _now); }

    std::vector<Message> HeardBy(PeerId peer)
    {
        _service.Flush(_now);
        return std::exchange(_heard[peer], {});
    }

    double _now = 0;
    std::uint32_t _serial = 0;
    std::set<PeerId> _closed;
    std::map<PeerId, std::vector<Message>> _heard;
    RelayHall _hall{
        [](std::string_view ticket, std::string_view) { return ticket == "good" ? Status() : Fail("bad"); }};
    RelayService _service{*this, _hall};

private:
    void Send(PeerId peer, eChannel, ByteView packet) override
    {
        const std::vector<Message> messages = Decode(packet).value();
        _heard[peer].insert(_heard[peer].end(), messages.begin(), messages.end());
    }

    void Close(PeerId peer) override { _closed.insert(peer); }
    std::string AddressOf(PeerId peer) const override { return fmt::format("192.0.2.{}:7350", peer); }
};

} // namespace

TEST_F(RelayServiceTest, APeerThatBreaksTheProtocolLeavesAndTheOthersPlayOn)
{
    Bytes truncated = PacketOf(SpawnOf(Owned));
    truncated.pop_back();
    const Bytes offences[] = {
        truncated,
        Bytes{99},
        Bytes(12, 0xff),
        PacketOf(Handover{Owned, 1, 1}),
        PacketOf(PlayerLeft{0, 1}),
        PacketOf(JoinSession{"Room"}),
        PacketOf(SpawnOf(Owned)),
        PacketOf(SpawnOf(MakeObjectId(0, 1))),
        PacketOf(Call{Owned, 0, 0, Bytes(MaxArgumentBytes + 1)}),
    };

    PeerId offender = 2;
    for (const Bytes& offence : offences) {
        _service.OnPacket(offender, offence, _now);
        const std::vector<Message> heard = HeardBy(1);
        ASSERT_EQ(heard.size(), 2u) << "offender " << offender;
        EXPECT_TRUE(std::holds_alternative<Despawn>(heard[0]));
        EXPECT_EQ(std::get<PlayerLeft>(heard[1]).Player, 1);
        EXPECT_TRUE(_closed.contains(offender));
        ArriveInRoom(++offender);
    }

    Say(offender, Change{MakeObjectId(1, _serial), 1, {7, 7}});
    EXPECT_TRUE(_closed.contains(offender));
    EXPECT_FALSE(_closed.contains(1));
}

TEST_F(RelayServiceTest, OnlyTheOwnerIsHeardAboutAnObjectAndOnlyTheHostAboutTheSession)
{
    for (const Message& message :
         {Message(Change{Owned, 0, {5}}), {Move{Owned, 1, {}}}, {Place{Owned, 1, {}, {}}}, {Despawn{Owned}}})
        Say(1, message);
    Say(2, SetFlags{false, false});
    EXPECT_TRUE(HeardBy(1).empty());
    EXPECT_TRUE(HeardBy(2).empty());

    Say(2, Call{Owned, 0, 0, {}});
    EXPECT_EQ(std::get<Call>(HeardBy(1).at(0)).Sender, 1);
    EXPECT_TRUE(_closed.empty());
}

TEST_F(RelayServiceTest, AFloodIsCutOffButSteadyTrafficIsNot)
{
    const Call call{Owned, 0, 0, Bytes(1000)};
    for (int second = 0; second < 30; ++second, ++_now) {
        for (int packet = 0; packet < 50; ++packet)
            Say(2, call);
    }
    EXPECT_TRUE(_closed.empty());

    for (int packet = 0; packet < 600; ++packet)
        Say(2, call);
    EXPECT_EQ(_closed, std::set<PeerId>{2});
}

// Peers 1 to 4 came in that order, so with three shares 1 and 4 are in the first, 2 in the second, 3 in the third.
TEST_F(RelayServiceTest, EachShareOfThePeersIsSentToInItsTurnOnly)
{
    Arrive(3, JoinSession{"Room"});
    _service.Flush(_now);
    _heard.clear();
    _service.OnConnected(4, _now);
    Say(4, Hello{.Ticket = "bad", .Region = "eu"});
    Say(2, Call{Owned, 0, 0, {}});

    const auto heardAt = [&](int share) {
        _service.Flush(_now, share, 3);
        std::vector<PeerId> heard;
        for (auto& [peer, messages] : _heard) {
            if (!std::exchange(messages, {}).empty())
                heard.push_back(peer);
        }
        return heard;
    };
    EXPECT_THAT(heardAt(1), testing::IsEmpty());
    EXPECT_THAT(heardAt(2), testing::ElementsAre(3));
    EXPECT_TRUE(_closed.empty()) << "a refused peer is hung up on only once it has been told";
    EXPECT_THAT(heardAt(0), testing::ElementsAre(1, 4));
    EXPECT_THAT(_closed, testing::ElementsAre(4));
    EXPECT_THAT(heardAt(2), testing::IsEmpty());
}

TEST_F(RelayServiceTest, StrangersAreTurnedAway)
{
    for (const PeerId peer : {3, 4, 5, 6})
        _service.OnConnected(peer, _now);
    Say(3, JoinSession{"Room"});
    Say(4, Hello{Version + 1, "good", "eu"});
    Say(5, Hello{Version, "forged", "eu"});
    Say(5, JoinSession{"Room"});

    EXPECT_EQ(std::get<Refused>(HeardBy(4).at(0)).Reason, eRefusal::WrongVersion);
    EXPECT_EQ(std::get<Refused>(HeardBy(5).at(0)).Reason, eRefusal::BadTicket);
    EXPECT_EQ(_closed, (std::set<PeerId>{3, 4, 5}));

    _now += SilenceLimitSeconds + 1;
    EXPECT_TRUE(HeardBy(1).empty());
    EXPECT_EQ(_closed, (std::set<PeerId>{3, 4, 5, 6}));
}

// A relay with the wrong secret refuses every ticket: the operator must see why, and a flood of them must not fill the
// log.
TEST_F(RelayServiceTest, RefusedTicketsAreLoggedWithoutTheTicketAndAFloodOfThemBriefly)
{
    std::vector<std::string> lines;
    const Log::Listener listener([&](eLogLevel, std::string_view line) { lines.emplace_back(line); });
    for (PeerId peer = 10; peer < 110; ++peer) {
        _service.OnConnected(peer, _now);
        Say(peer, Hello{Version, "forged-ticket", "eu"});
    }
    EXPECT_EQ(_closed.size(), 0u);
    HeardBy(10);
    EXPECT_EQ(_closed.size(), 100u);

    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 10u);
    EXPECT_THAT(lines[0], testing::HasSubstr("the device at 192.0.2.10:7350 "));
    for (const std::string& line : lines)
        EXPECT_THAT(line,
                    testing::AllOf(testing::HasSubstr("\"eu\": bad"), testing::Not(testing::HasSubstr("forged"))));
}

} // namespace Velk::Server
