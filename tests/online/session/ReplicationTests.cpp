/*
 * Checks how a networked object's values, calls, spawns and movement reach the other devices of a
 * session. Most tests share a fixture that gathers three devices and spawns Ann on the first; they
 * act on her or on her copy, let frames run, and compare journals and values. Nothing crosses
 * between devices until a step runs, so what is checked before Settle is the local effect alone.
 */
#include "online/session/NetObjectProvider.h"
#include "online/session/NetTemplates.h"
#include "online/session/SessionTest.h"
#include "protocol/relay/Messages.h"

namespace Velk::Online {

namespace {

// Ann belongs to device 0; `_copy` is she on device 1.
class ReplicationTest : public SessionTest {
protected:
    // The members are initialised first, so Ann is already spawned here, but her copy exists only
    // once frames have run. The journals are emptied last, so that a test reads just the lines it
    // caused.
    ReplicationTest()
    {
        Settle();
        _copy = _devices[1].Find("Ann");
        for (const Device& device : _devices)
            device.Take();
    }

    std::vector<Device> _devices = Gather(3);
    TestPawn& _ann = _devices[0].Spawn("Ann");
    TestPawn* _copy = nullptr;
};

class ShelfProvider final : public Component, public NetObjectProvider {
    NetObject* AcquireInstance(SessionRunner&, TemplateId id) override
    {
        // The exchange empties the shelf, so one node is not handed out twice.
        Node& node = _shelved ? *std::exchange(_shelved, nullptr) : NetTemplates::Find(id)->Instantiate(GetNode());
        node.SetActive(true);
        return &node.Get<NetObject>();
    }

    void ReleaseInstance(SessionRunner&, NetObject& object, bool) override
    {
        _shelved = &object.GetNode();
        _shelved->SetActive(false);
    }

    Node* _shelved = nullptr;
};

} // namespace

TEST_F(ReplicationTest, ValuesAreQuantisedAndThoseOutOfRangeRefusedOnTheOwnerToo)
{
    LogCapture log;
    // Each pair is what is written and what is then read. Values round to thousandths, so 100.0004
    // still fits the range that ends at 100, while 1e30 and -101 are refused and leave the value
    // before them. NAN becomes 0 without an error, hence two errors for eight cases.
    const std::pair<float, float> cases[] = {{0.0004f, 0},       {0.0006f, 0.001f}, {-0.0006f, -0.001f},
                                             {3.14159f, 3.142f}, {1e30f, 3.142f},   {100.0004f, 100},
                                             {-101, 100},        {NAN, 0}};
    for (const auto& [written, read] : cases) {
        _ann.Speed = written;
        EXPECT_EQ(_ann.Speed, read) << written;
        Settle();
        EXPECT_EQ(_copy->Speed, read) << written;
    }
    EXPECT_THAT(log.Errors, testing::SizeIs(2));

    _ann.Name = "가나다라마바사아자차카타파하 and more";
    _ann.Mood = eMood::Angry;
    _ann.IsHidden = true;
    _ann.Hp = 70;
    _ann.Hp = -5;
    _ann.Mood = static_cast<eMood>(99);
    Settle();
    // The text is cut after 16 characters: 14 syllables, a space and the a, which take 44 bytes in
    // UTF-8.
    EXPECT_EQ(_copy->Name.Get(), "가나다라마바사아자차카타파하 a");
    EXPECT_EQ(_copy->Mood, eMood::Angry);
    EXPECT_TRUE(_copy->IsHidden);
    EXPECT_EQ(_copy->Hp, 70);
    EXPECT_THAT(log.Errors, testing::SizeIs(4));
    EXPECT_THAT(log.Errors.back(), testing::HasSubstr("refused [99]"));
}

TEST_F(ReplicationTest, EveryChangeIsReportedAndLastsAFrameElsewhere)
{
    // The second 2 is no change, so three reports follow. They wait for a step even on the owner.
    for (const int hp : {1, 2, 2, 1})
        _ann.Hp = hp;
    EXPECT_TRUE(_devices[0].Take().empty());

    std::vector<int> seenByFrame;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        seenByFrame.push_back(_copy->Hp);
    }
    // The copy still holds the spawned 100 in the first frame, then shows each value for one frame
    // although all were written at once.
    EXPECT_EQ(seenByFrame, (std::vector{100, 1, 2, 1}));
    for (const Device& device : _devices)
        EXPECT_EQ(device.Take(), (Lines{"Ann hp 1", "Ann hp 2", "Ann hp 1"}));
}

TEST_F(ReplicationTest, OnlyTheAuthorityWritesAndDespawns)
{
    _copy->Hp = 1;
    _copy->Despawn();
    EXPECT_EQ(_copy->Hp, 1);
    Settle();
    // The write to the copy lasted only until the owner's value came back, and nobody was told of
    // it.
    EXPECT_EQ(_copy->Hp, 100);
    for (const Device& device : _devices)
        EXPECT_TRUE(device.Take().empty());

    _ann.GetNode().Destroy();
    Settle();
    EXPECT_EQ(_devices[1].Take(), Lines{"Ann despawned"});
}

TEST_F(ReplicationTest, CallsRunOnceEverywhereInTheOrderTheyNest)
{
    _devices[2].Find("Ann")->GetNode().SetActive(false);
    // The caller runs the call at once, and the counts of 2 below show that it does not run again
    // when it comes back. Device 2 gets it although its node is inactive.
    _copy->rpcHit(30);
    EXPECT_EQ(_devices[1].Take(), Lines{"Ann hit by 1"});
    Settle();
    _ann.rpcHit(70);
    Settle();
    EXPECT_EQ(_devices[2].Take(), (Lines{"Ann hit by 1", "Ann hp 70", "Ann hit by 0", "Ann hp 0", "Ann dies"}));
    EXPECT_EQ(_copy->HitCount, 2);
    EXPECT_EQ(_ann.HitCount, 2);
}

TEST_F(ReplicationTest, ACallByTheWrongDeviceOrOutOfRangeRunsNowhere)
{
    // Dying is for the authority and ordering for the host, and device 1 is neither. A hit of 501
    // is above its range, and 9 is no mood.
    _copy->rpcDie();
    _copy->rpcOrder(eMood::Angry);
    _copy->rpcHit(501);
    _ann.rpcOrder(static_cast<eMood>(9));
    _ann.rpcOrder(eMood::Calm);
    Settle();
    for (const Device& device : _devices)
        EXPECT_EQ(device.Take(), Lines{"Ann ordered Calm"});
}

TEST_F(ReplicationTest, AForgedCallOrValueIsDroppedWhereItArrives)
{
    const std::unique_ptr<Relay::Link> cheat = _relay->Connect();
    const auto send = [&](const Relay::Message& message) {
        Relay::Bytes packet;
        Relay::Encode(message, packet);
        cheat->Send(Relay::eChannel::Reliable, packet);
    };
    const ObjectId ann = _ann.Object().Id();
    // The three devices hold the ids 0 to 2, so the bare link joins as player 3.
    const ObjectId own = Relay::MakeObjectId(3, 1);
    const TemplateId pawn = NetTemplates::IdOf("Prefabs/Network/Test/Pawn");
    const auto spawn = [](ObjectId id, TemplateId kind, std::size_t wordCount) {
        return Relay::Spawn{.Object = id, .Template = kind, .Pose = {}, .Words = std::vector<Word>(wordCount, -7)};
    };

    send(Relay::Hello{.Ticket = "good", .Region = ""});
    send(Relay::JoinSession{"Room"});
    send(Relay::Call{ann, 1, 0, {}});
    send(Relay::Call{ann, 2, 0, {0}});
    send(Relay::Call{ann, 0, 0, {1}});
    send(Relay::Call{ann, 0, 0, {2, 2}});
    send(Relay::Call{ann, 200, 0, {}});
    send(Relay::Change{ann, 0, {1}});
    send(Relay::Despawn{ann});
    send(spawn(own, pawn, 23));
    send(spawn(Relay::MakeObjectId(3, 2), pawn, 2));
    send(spawn(Relay::MakeObjectId(3, 3), pawn + 1, 23));
    send(Relay::Change{own, 0, {1001}});
    send(Relay::Change{own, 0, {1, 2, 3}});
    // The one valid call comes last. Its word 2 stands for a damage of 1, as Ann's 99 shows.
    send(Relay::Call{ann, 0, 0, {2}});
    Settle();
    EXPECT_EQ(_devices[1].Take(), (Lines{"3 joined", " spawned", "Ann hit by 3", "Ann hp 99"}));
    EXPECT_EQ(_devices[1].Find("")->Hp, 0);
}

TEST_F(ReplicationTest, ACallCarriesAnObjectAndALongText)
{
    TestPawn& bob = _devices[1].Spawn("Bob");
    const std::string record(6000, 'x');
    _copy->rpcTell(&bob, record);
    // The calls keep their order with the despawn, so the first still finds Bob and the second
    // arrives with a null.
    bob.Despawn();
    _copy->rpcTell(&bob, record);
    Settle();
    EXPECT_EQ(_devices[0].Take(), (Lines{"Bob spawned", "Ann told of Bob", "Bob despawned", "Ann told of nobody"}));
    EXPECT_EQ(_ann.Heard, record);
}

TEST_F(ReplicationTest, ARemoteObjectGlidesRestsExactlyAndTeleportsAtOnce)
{
    const auto x = [&] { return _copy->GetNode().Position().x; };
    _ann.Velocity = {6, 0, 0};
    _ann.GetNode().SetRotation(FromEuler({20, 250, 10}));
    Run(0.5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = x();
        Step();
        EXPECT_NEAR(x() - before, 0.1f, 0.02f);
    }
    // The copy trails its owner by about 0.7 / 6 = 0.12 seconds.
    EXPECT_NEAR(_ann.GetNode().Position().x - x(), 0.7f, 0.2f);

    _ann.Velocity = Vec3(0);
    Run(0.4);
    EXPECT_NEAR(x(), 6, 0.006f);
    EXPECT_LT(AngleBetween(_copy->GetNode().Forward(), _ann.GetNode().Forward()), 0.1f);

    _ann.GetNode().Get<NetTransform>().Teleport({-20, 0, 0});
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_EQ(x(), frame < 1 ? 6 : -20);
    }
}

TEST_F(ReplicationTest, AShotIsNotShownLate)
{
    TestPawn& shot = _devices[0].Spawn("Shot", "Shot");
    shot.Velocity = {0, 0, 21};
    Run(0.2);
    // At 21 units per second 0.4 is about 19 milliseconds, far less than the 0.12 seconds by which
    // the pawn above trails.
    EXPECT_NEAR(_devices[1].Find("Shot")->GetNode().Position().z, shot.GetNode().Position().z, 0.4f);
}

TEST_F(SessionTest, APooledObjectComesBackClean)
{
    const std::vector<Device> devices = Gather(2);
    for (const Device& device : devices)
        device.Runner->GetNode().Add<ShelfProvider>();

    TestPawn& first = devices[0].Spawn("First");
    first.GetNode().SetPosition({5, 0, 5});
    Settle();
    first.Speed = 3;
    first.Despawn();
    Settle();
    EXPECT_FALSE(first.GetNode().IsActive());

    TestPawn& second = devices[0].Spawn("Second");
    // The shelf must return the very same pawn, or the checks for leftovers prove nothing.
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.Speed, 0);
    second.Speed = 4;
    Settle();
    EXPECT_EQ(devices[1].Take(), (Lines{"First spawned", "First despawned", "Second spawned"}));
    EXPECT_EQ(devices[1].Find("Second")->Speed, 4);
    EXPECT_EQ(devices[1].Find("Second")->GetNode().Position(), Vec3(0));
}

} // namespace Velk::Online
