/*
 * Plays a session's life on the in-memory relay: the lobby's list, the start and its failures,
 * shutdowns, late joiners, the hand-over when the host leaves, and input. A test builds its
 * devices with the fixture's helpers, lets frames run, and compares the journal lines in order. A
 * runner that shuts down is gone afterwards, so its lines are read from LastWords instead.
 */
#include "online/session/SessionTest.h"
#include "online/session/TickTimer.h"

namespace Velk::Online {

VELK_COMPONENT(TestPawn);

TEST_F(SessionTest, TheLobbyListsItsRegionsSessionsEvenWhenThereAreNone)
{
    const Device searcher = NewDevice();
    // Optional, to tell an empty list that arrived from one that never did.
    std::optional<std::vector<SessionInfo>> list;
    searcher.Runner->SessionListUpdated.Add([&](const std::vector<SessionInfo>& sessions) { list = sessions; });
    searcher.Runner->JoinLobby(searcher.NoteOutcome());
    EXPECT_TRUE(searcher.Take().empty());
    Settle();
    EXPECT_EQ(searcher.Take(), Lines{"ok"});
    ASSERT_TRUE(list && list->empty());

    SessionInfo closed = Room(12);
    closed.IsOpen = false;
    const Device host = Create(closed);
    Create({.Name = "Hidden", .Size = 2, .IsVisible = false, .Properties = {}});
    // Devices made from here on go to another region, while the searcher stays where it is and
    // does not see Far.
    Engine::Get<SessionSystem>().FixedRegion = "sa";
    Create({.Name = "Far", .Size = 2, .Properties = {}});
    Run(0.6);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_FALSE(list->front().IsOpen);
    EXPECT_EQ(list->front().Property<std::string>("MapPath"), "Ice");
    // A property asked for as the wrong type comes back empty rather than converted.
    EXPECT_EQ(list->front().Property<int>("MapPath"), std::nullopt);

    host.Runner->SetOpen(true);
    Run(0.6);
    EXPECT_TRUE(list->front().IsOpen);
    searcher.Runner->JoinSession("Room", searcher.NoteOutcome());
    Settle();
    EXPECT_EQ(searcher.Take(), (Lines{"ok", "0 joined", "1 joined"}));
}

TEST_F(SessionTest, AFailedStartIsAnsweredAndEndsInOneShutdown)
{
    const auto failedWith = [](std::string reason) { return Lines{std::move(reason), "shut down: StartFailed"}; };
    EXPECT_EQ(*Join().LastWords, failedWith("There is no such session"));

    const Device host = Create(Room(2));
    EXPECT_EQ(*Create(Room(2)).LastWords, failedWith("A session of that name exists"));
    host.Runner->SetOpen(false);
    EXPECT_EQ(*Join().LastWords, failedWith("The session is closed"));
    host.Runner->SetOpen(true);
    const Device guest = Join();
    // A guest may not close the session; had this worked, the next join would hear that it is
    // closed and not that it is full.
    guest.Runner->SetOpen(false);
    EXPECT_EQ(*Join().LastWords, failedWith("The session is full"));

    // The finder reads the ticket anew for each connection, so only devices made from here on are
    // refused.
    _ticket = "forged";
    const Device stranger = Join();
    EXPECT_EQ(*stranger.LastWords,
              (Lines{"no relay: Refused", "Cannot connect to the relay: Refused", "shut down: StartFailed"}));
    EXPECT_FALSE(stranger.Runner);
}

TEST_F(SessionTest, ADeviceTurnedAwayByAFullRelayIsToldSo)
{
    // Replaces the relay before any device connects. This one admits every ticket but has room for
    // a single link.
    _relay.emplace([](std::string_view, std::string_view) { return Status(); }, &Engine::RealTime, 1);
    const Device host = Create(Room(2));
    EXPECT_EQ(*Join().LastWords,
              (Lines{"no relay: RelayFull", "Cannot connect to the relay: RelayFull", "shut down: StartFailed"}));
}

TEST_F(SessionTest, AShutdownDuringTheStartStillAnswersIt)
{
    const Device device = NewDevice();
    device.Runner->CreateSession(Room(2), device.NoteOutcome());
    device.Runner->Shutdown(eShutdownReason::GameClosed);
    // The first reason wins. Neither the answer nor the shutdown is reported inside these calls;
    // both come with the next frames, the answer first.
    device.Runner->Shutdown(eShutdownReason::ServerDisconnect);
    EXPECT_TRUE(device.Take().empty());
    Settle();
    EXPECT_EQ(*device.LastWords, (Lines{"The runner was shut down", "shut down: GameClosed"}));
}

TEST_F(SessionTest, ALostRelayDisconnectsAndDespawns)
{
    const Device device = Gather(1)[0];
    device.Spawn("Ann");
    Settle();
    device.Take();
    _relay.reset();
    Settle();
    EXPECT_EQ(*device.LastWords, (Lines{"disconnected", "Ann despawned", "shut down: ServerDisconnect"}));
}

TEST_F(SessionTest, AJoinerGetsTheLatestObjectsBeforeItsOwnJoin)
{
    const Device host = Gather(1)[0];
    TestPawn& ann = host.Spawn("Ann");
    EXPECT_TRUE(host.Take().empty());
    // Spawned and despawned within one frame, it is never reported.
    host.Spawn("Gone").Despawn();
    host.Spawn("Bob");
    ann.Hp = 40;
    ann.GetNode().SetPosition({3, 0, -4});
    Settle();
    EXPECT_EQ(host.Take(), (Lines{"Ann spawned", "Ann is mine", "Bob spawned", "Bob is mine", "Ann hp 40"}));

    const Device guest = Join();
    // Ann's 40 arrives as part of her spawn, so no change of hp is reported.
    EXPECT_EQ(guest.Take(), (Lines{"ok", "Ann spawned", "Bob spawned", "0 joined", "1 joined"}));
    EXPECT_EQ(guest.Find("Ann")->Hp, 40);
    EXPECT_EQ(guest.Find("Ann")->GetNode().Position(), Vec3(3, 0, -4));
    EXPECT_EQ(guest.Runner->Session().Property<std::string>("MapPath"), "Ice");
}

TEST_F(SessionTest, ASessionOutlivesItsCreator)
{
    const std::vector<Device> devices = Gather(3);
    devices[0].Spawn("Ann");
    // Ann leaves with her owner, but an object of the Bot prefab passes to the new host.
    TestPawn& bot = devices[0].Spawn("Bot", "Bot");
    Settle();
    for (const Device& device : devices)
        device.Take();

    // Written in the last moment before the shutdown, the 7 must still reach the heir.
    bot.Speed = 7;
    devices[0].Runner->Shutdown(eShutdownReason::GameClosed);
    // The runner has already shut down, so this does not take Bot from the others.
    bot.Despawn();
    Settle();
    EXPECT_EQ(*devices[0].LastWords, (Lines{"Bot despawned", "Ann despawned", "shut down: GameClosed"}));
    EXPECT_EQ(devices[1].Take(), (Lines{"Ann despawned", "Bot is mine", "0 left"}));
    EXPECT_EQ(devices[2].Take(), (Lines{"Ann despawned", "0 left"}));
    EXPECT_EQ(devices[2].Runner->Host(), 1);

    TestPawn& inherited = *devices[1].Find("Bot");
    EXPECT_EQ(inherited.Speed, 7);
    EXPECT_TRUE(inherited.HasInputAuthority());
    inherited.Hp = 5;
    inherited.GetNode().SetPosition({1, 0, 1});

    // The free id is given out again, and its new holder's objects do not clash with the old one's.
    const Device newcomer = Join();
    EXPECT_EQ(newcomer.Runner->LocalPlayer(), 0);
    newcomer.Spawn("Cy");
    newcomer.Spawn("Di");
    Settle();
    EXPECT_FALSE(newcomer.Find("Bot")->HasStateAuthority());
    // Bot, Cy and Di; an id used twice would leave fewer.
    EXPECT_EQ(devices[2].Runner->Objects().size(), 3u);
    EXPECT_EQ(devices[2].Find("Bot")->Hp, 5);
    EXPECT_EQ(devices[2].Find("Bot")->GetNode().Position(), Vec3(1, 0, 1));
}

TEST_F(SessionTest, InputReachesOnlyTheObjectsOfItsPlayerEveryTick)
{
    const std::vector<Device> devices = Gather(2);
    devices[0].Spawn("Ann");
    devices[1].Spawn("Bob");
    SessionRunner& runner = *devices[1].Runner;
    int requests = 0;
    runner.ProvidesInput = true;
    runner.InputRequested.Add([&](TickInput& input) {
        ++requests;
        input.Set(Vec3(0.5f, 0, 0));
    });

    const TickTimer timer(runner, 0.5f);
    RunUntil([&] { return timer.HasExpired(runner); });
    // Half a second at 60 ticks a second.
    EXPECT_EQ(requests, 30);
    EXPECT_EQ(devices[0].Find("Bob")->Direction.Get(), Vec3(0.5f, 0, 0));
    // Ann's input belongs to player 0, so what device 1 provides does not touch her, even on
    // device 1.
    EXPECT_EQ(devices[1].Find("Ann")->Direction.Get(), Vec3(0));
}

} // namespace Velk::Online
