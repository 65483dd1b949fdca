/*
 * Drives the running game through step scripts and direct launcher calls, then checks what a match
 * leaves behind in its table, the stored user row and the messages sent. For the match tests a
 * fixture plays the way to the first lobby, starts and leaves matches through `_series`, and lets
 * game time pass through `_driver`. An Inbox is opened just before the action it observes, so that
 * earlier messages do not count. Tests that loop over modes or moments reuse one running game, so
 * each round has to end back in a usable lobby. The region list and the object pool are checked
 * without that fixture.
 */
#include "base/Files.h"
#include "combat/Messages.h"
#include "combat/NetworkCharacter.h"
#include "combat/pickups/NetworkBuff.h"
#include "combat/pickups/NetworkGraveStone.h"
#include "combat/pickups/NetworkWealthBox.h"
#include "core/Config.h"
#include "core/Message.h"
#include "core/Messages.h"
#include "core/registries/SceneManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/SkillDataModel.h"
#include "driver/Fighter.h"
#include "driver/MatchSeries.h"
#include "match/map/MagneticController.h"
#include "match/session/NetworkRoomPlayer.h"
#include "match/session/NetworkSpawnerAdmin.h"
#include "match/table/GameInfoAdmin.h"
#include "online/session/SessionSystem.h"
#include "protocol/relay/Regions.h"
#include "server/relay/MemoryRelay.h"
#include "support/ArenaTest.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

using Drive::Fighter;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MatchTest : public GameTest {
protected:
    MatchTest() { Play("include steps/first-lobby.steps"); }

    // The extra fifth of a second puts the checks a little way into the match. A test that sets
    // its own pace from the start calls `_series.Start` directly instead.
    void Start(eGameMode mode)
    {
        _series.Start(mode);
        _driver.Wait(0.2);
    }

    // Looked up anew on each call, so it follows the match now in the tree. Call it only while a
    // match is up, since the pointer found is dereferenced at once.
    static GameInfoAdmin& Table() { return *Node::Root().FindInTree<GameInfoAdmin>(); }
    // Tests a point on the x axis, so the distance is measured from the world's origin.
    static bool IsInZone(float distance) { return MagneticController::CheckInMagneticField({distance, 0, 0}); }

    // Sends the kill message directly, without a fight. A negative attacker stands for the zone:
    // Announce(-1, 11) reports that the zone killed player 11.
    static void Announce(int attacker, int victim)
    {
        Message::Send(ShowKillLogMsg{.IsMagnetic = attacker < 0, .AttackPlayerID = attacker, .VictimPlayerID = victim});
    }

    void ExpectLobby()
    {
        // Some tests come here straight from the lobby, where looking at once could find the scene
        // they have not yet left. The three seconds let the start or the failure under test run
        // first.
        Play("wait 3\nuntil LobbyMainUI");
        EXPECT_EQ(SceneManager::CurrentScene(), eSceneName::LobbyScene);
        EXPECT_FALSE(NimbraLauncher::Runner());
    }

    // A room of that mode, made by another device, that this one would join.
    Online::SessionRunner& OpenRoomElsewhere(eGameMode mode)
    {
        Models::Game().SetGameMode(mode);
        // The other device is a second runner in this same process, and its node in the tree keeps
        // it alive for the reference returned below.
        auto& other = Node::Create("Other").Add<Online::SessionRunner>();
        other.CreateSession({.Name = fmt::format("{}_other", Config::Get().CurrentBuildType),
                             .Size = 12,
                             .Properties = {{"MapPath", NimbraLauncher::CreateMapPath(mode)},
                                            {"SessionLevel", Util::GetSessionLevel()},
                                            {"GameMode", ToInt(mode)}}},
                            nullptr);
        // The room has to stand before the test begins its own matching, or there would be nothing
        // to find.
        EXPECT_TRUE(_driver.RunUntil([&] { return other.IsInSession(); }));
        return other;
    }

    // Built from the base class's driver, which exists by then, and ready before the constructor's
    // body plays its script.
    Drive::MatchSeries _series{_driver};
};

TEST_F(MatchTest, BotsFillTheFreePlacesEachWeakerThanTheLast)
{
    Start(eGameMode::Team_5);
    const std::vector<NetworkCharacter*> characters = NimbraLauncher::Runner()->FindAll<NetworkCharacter>();
    ASSERT_EQ(characters.size(), 10);
    for (const NetworkCharacter* character : characters) {
        const int id = character->PlayerID;
        // Player 0 is the hero at full strength. Bot 1 gets 1.2 times the hero's health, bot 3 the
        // same as the hero, and bot 9 only 0.4.
        const double scale = id == 0 ? 1 : 1.3 - 0.1 * id;
        // Rounding to a whole number moves a value by at most 0.5, which the tolerance just
        // covers.
        EXPECT_NEAR(character->OriginHp, Fighter::Hero()->OriginHp * scale, 0.51) << id;
        // However weak a bot is made, its attack speed may not fall below 1.
        EXPECT_GE(character->OriginAtkSpd, 1);
        // Places alternate between the teams, so 0, 2, 4, 6 and 8 stand with the hero.
        EXPECT_EQ(character->IsSameTeam, id % 2 == 0);
        EXPECT_TRUE(Table().GetPlayerInfo(id)->CurrCharacterInfo.WeaponData) << id;
    }
    EXPECT_FALSE(IsShown("_fowGo"));
}

TEST_F(MatchTest, EveryPickupPointOfTheMapGetsItsPickupAndAMissingStartFallsBackToTheFirst)
{
    Start(eGameMode::BattleRoyal);
    Online::SessionRunner& runner = *NimbraLauncher::Runner();
    std::map<eTileSpawnType, int> points, pickups;
    const Spawner* firstStart = nullptr;
    // Start points are left out of the count because they yield no pickup. The first one in tree
    // order is kept for the fallback check at the end.
    for (const Spawner* point : Node::Root().FindAllInTree<Spawner>()) {
        if (point->SpawnType() != eTileSpawnType::Player)
            ++points[point->SpawnType()];
        else if (!firstStart)
            firstStart = point;
    }
    // Boxes and pads carry the type of the point they came from, so both can be counted under the
    // same keys as the points.
    for (const NetworkWealthBox* box : runner.FindAll<NetworkWealthBox>())
        ++pickups[static_cast<eTileSpawnType>(box->TileSpawnTypeIndex.Get())];
    for (const NetworkBuff* pad : runner.FindAll<NetworkBuff>())
        ++pickups[static_cast<eTileSpawnType>(pad->TileSpawnTypeIndex.Get())];
    // Comparing whole maps catches a missing pickup, a surplus one and one of the wrong type
    // alike.
    EXPECT_EQ(pickups, points);
    // Two empty maps would be equal too, so the map must really offer several kinds of pickup.
    EXPECT_GT(points.size(), 2);

    // Has to come before the lookup below, which reports this error on purpose.
    _driver.AllowError("no such point");
    ASSERT_TRUE(firstStart);
    // Place 99 lies beyond the map's starts.
    EXPECT_EQ(runner.FindFirst<NetworkSpawnerAdmin>()->GetPos(eTileSpawnType::Player, 99), firstStart->Pos());
}

TEST_F(MatchTest, KillsAreCountedRankedAndAnnounced)
{
    Start(eGameMode::BattleRoyal);
    Inbox<ShowEventKillLogMsg> banners;

    // The first two deaths are sent with no time between them, so they count as simultaneous; the
    // later ones are set apart by a wait.
    Announce(-1, 11);
    Announce(1, 10);
    Play("wait 0.1");
    Announce(2, 9);
    Play("wait 0.1");
    Announce(2, 8);

    // Four deaths raise just two banners, so a death does not bring one by itself.
    ASSERT_EQ(banners.Records.size(), 2);
    EXPECT_EQ(banners.Records[0].KillInfo.killCnt, 1);
    EXPECT_EQ(banners.Records[1].KillInfo.killCnt, 2);
    const auto rankOf = [](int id) { return Table().GetPlayerInfo(id)->Ranking; };
    // Players 11 and 10 fall together among twelve and share rank 12. Player 9 falls with ten left
    // and gets 10, player 8 gets 9, and the hero, still alive, has no rank yet and shows 0.
    EXPECT_THAT((std::array{rankOf(11), rankOf(10), rankOf(9), rankOf(8), rankOf(0)}), ElementsAre(12, 12, 10, 9, 0));
    EXPECT_EQ(Table().GetPlayerInfo(11)->AttackerPlayerID, PlayerInfo::KilledByZone);
    EXPECT_EQ(Table().GetPlayerInfo(2)->KillCnt, 2);
}

TEST_F(MatchTest, AWinStopsTheZoneAndOutlastsTheWinnersDeath)
{
    Start(eGameMode::Team_3);
    // The hero dies right after the last enemy, before the result is shown. The win must still be
    // the one stored, and the long wait gives the zone time to move if it had not stopped.
    Play("slay\nperish\nuntil ResultPopup\nwait 30\nexpect-row UserDB TotalTeamPlayWin 1");
    EXPECT_EQ(Table().GetPlayerInfo(0)->Ranking, 1);
    EXPECT_TRUE(IsInZone(48));
}

TEST_F(MatchTest, ALossIsFinalAndLeavesTheZoneShrinking)
{
    Start(eGameMode::Team_2);
    // The zone's edge passes distance 30 between 34 and 37 seconds after the death, which shows
    // that it keeps moving once the match is lost.
    Play("perish\nwait 34");
    EXPECT_TRUE(IsInZone(30));
    Play("wait 3");
    EXPECT_FALSE(IsInZone(30));
    // Felling the enemies after the loss must not turn it into a win. By the end of the wait the
    // zone has closed to a single point, and its centre still counts as inside.
    Play("slay\nwait 55");
    EXPECT_FALSE(IsInZone(0.01f));
    EXPECT_TRUE(IsInZone(0));
    EXPECT_EQ(Models::Game().CurrentGameResult(), eGameResult::Lose);
}

// Notes the kind of curtain at each fade-in and ignores fade-outs. The listener is registered by
// address, so it must be removed before the object goes out of scope.
struct CurtainWatch {
    void OnFadeInOut(const FadeInOutMsg& msg)
    {
        if (msg.IsFadeIn)
            Falls.push_back(msg.IsDefault);
    }

    // One entry for each fade-in, in order: the length tells how many curtains fell, the values
    // which kind.
    std::vector<bool> Falls;
};

TEST_F(MatchTest, OnlyATeamMatchOpensBehindTheCurtainOfTheTeam)
{
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second takes its type from it.
    for (const auto& [mode, isDefault] : {std::pair(eGameMode::BattleRoyal, true), {eGameMode::Team_3, false}}) {
        SCOPED_TRACE(fmt::format("{}", mode));
        CurtainWatch watch;
        Message::AddListener(&watch, &CurtainWatch::OnFadeInOut);
        Start(mode);
        // Removed before the match is left, so the curtain of the way back is not counted.
        Message::RemoveListener(&watch, &CurtainWatch::OnFadeInOut);
        // Exactly one curtain may fall on the way in: the default one for BattleRoyal, the other
        // for Team_3.
        EXPECT_THAT(watch.Falls, ElementsAre(isDefault));
        _series.Leave();
        ExpectLobby();
    }
}

// A whole match was played: the player is told in words of the game's own that its result was not kept.
TEST_F(MatchTest, AResultThatCannotBeStoredChangesNothingAndIsToldInEveryMode)
{
    for (const eGameMode mode : {eGameMode::BattleRoyal, eGameMode::Survival}) {
        SCOPED_TRACE(fmt::format("{}", mode));
        Start(mode);
        // A survival run posts a result only once a wave has been cleared.
        if (mode == eGameMode::Survival)
            Play("toughen\nwait 10\nslay\nwait 6");
        // Read just before the end of the match, so that the comparison covers the result alone.
        const int gold = Models::User().GetWealth(eWealthID::Gold);
        const Inbox<ShowAlertMsg> alerts;
        // The failure is armed before the hero dies, so that it meets the storing of the result
        // and not an earlier request.
        Play("allow-error Failed:\nfail 1\nperish");
        ExpectLobby();
        EXPECT_EQ(Models::User().GetWealth(eWealthID::Gold), gold);
        // Still 0 in the second round too, since neither match was stored.
        EXPECT_EQ(Models::User().UserInfo().TotalPlayCount, 0);
        ASSERT_EQ(alerts.Records.size(), 1u);
        EXPECT_EQ(alerts.Records[0].AlertID, eAlertID::Failed);
        EXPECT_EQ(alerts.Records[0].Info, Util::GetLocalizingText("alertlog_resultnotsaved"));
    }
}

// The launcher says so once the lobby is shown, whenever in the battle's own checks the connection goes.
TEST_F(MatchTest, ALostConnectionIsToldOnce)
{
    // Start has already let 0.2 seconds pass, so the connection goes between 0.2 and 2.7 seconds
    // into the match.
    for (const double delay : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5}) {
        SCOPED_TRACE(delay);
        Start(eGameMode::Team_2);
        _driver.Wait(delay);
        const Inbox<ShowCheckPopupMsg> popups;
        NimbraLauncher::LeaveSession(Online::eShutdownReason::ServerDisconnect);
        ExpectLobby();
        // Leaves time for a second popup to arrive late, which the count below would then catch.
        Play("wait 4");
        // Counts by text, since other popups may be recorded as well.
        EXPECT_EQ(std::ranges::count(popups.Records, Util::GetLocalizingText("error_disconnect_gotolobby"),
                                     &ShowCheckPopupMsg::Info),
                  1);
        // Closed before the next round, which starts its match from this same lobby.
        Play("tap CheckPopup/_okBtn\nuntil-gone CheckPopup");
    }
}

TEST_F(MatchTest, AFullRelayIsToldAndTheMatchingEnds)
{
    Server::MemoryRelay full([](std::string_view, std::string_view) { return Status(); }, &Engine::RealTime, 0);
    // Replaces the usual search for a relay. The answer is given within the call, and each request
    // opens a new connection to the full relay under the region asked for.
    Engine::Get<Online::SessionSystem>().Finder = [&](const std::string& region, auto answer) {
        answer(Online::RelayRoute{full.Connect(), "", region});
    };
    const Inbox<ShowCheckPopupMsg> popups;
    Play("tap _gameStartBtn\nwait 2");
    ExpectLobby();
    // One entry and no more: the refusal is told once, with its own text.
    EXPECT_THAT(popups.Records,
                ElementsAre(testing::Field(&ShowCheckPopupMsg::Info, Util::GetLocalizingText("error_relay_full"))));
}

TEST_F(MatchTest, ASessionMayEndAtAnyMomentOfTheWayIntoBattle)
{
    for (const eGameMode mode : {eGameMode::BattleRoyal, eGameMode::Survival})
        for (const double delay : {0.0, 0.3, 0.52, 0.55, 0.6, 1.0, 2.0}) {
            SCOPED_TRACE(fmt::format("{} after {} s", mode, delay));
            Models::Game().SetGameMode(mode);
            NimbraLauncher::ConnectNimbra(mode);
            // The delays count from the moment the scene begins to change, so they fall at
            // different stages of loading and setting up the battle.
            ASSERT_TRUE(_driver.RunUntil(SceneManager::IsChanging));
            _driver.Wait(delay);
            NimbraLauncher::LeaveSession();
            ExpectLobby();
        }
}

TEST_F(MatchTest, AFailedStartLeavesTheLobbyUsableAndCostsNothing)
{
    // Each round arms one failure and then taps start, so both modes meet it on their way in.
    for (const char* mode : {"Survival", "Team_2"}) {
        Play(fmt::format("choose-mode {}\nfail 1\ntap _gameStartBtn\nwait 3\nuntil-gone _fadeMainImg 1", mode));
        EXPECT_FALSE(IsShown("MatchingPopup"));
        ExpectLobby();
    }
    // Which of these reasons is logged is left open; the test needs only one of them to be named.
    EXPECT_THAT(*ReadFile(Engine::DataFolder() / "analytics.jsonl"),
                ContainsRegex("\"error_nimbra_connect_failed_(NoTicket|Timeout|Refused|WrongVersion|RelayFull)_67\""));
    // The stamina is checked after two failed starts, so neither may have charged any. Playing a
    // battle afterwards proves that the lobby still works.
    Play("expect-row UserDB Stamina 20\ninclude steps/battle.steps");
}

TEST_F(MatchTest, ARoomWhoseMapBelongsToAnotherModeIsLeft)
{
    // The room is sought for Team_2, and the mode is switched once the list of rooms arrives, so
    // the room's map and the mode no longer match.
    Models::Game().SetGameMode(eGameMode::Team_2);
    NimbraLauncher::ConnectNimbra(eGameMode::Team_2);
    // By then the launcher has chosen the map.
    NimbraLauncher::Runner()->SessionListUpdated.Add(
        NimbraLauncher::Instance(), [](const auto&) { Models::Game().SetGameMode(eGameMode::BattleRoyal); });
    Inbox<CreateMapRequestMsg> mapRequests;
    ExpectLobby();
    // The mismatch has to be noticed before a map is asked for, not after the battle has been
    // built.
    EXPECT_THAT(mapRequests.Records, IsEmpty());
}

// Another room fits when the list arrives, but closes before the join does. Matching then starts over, and with no
// other room open the device creates its own.
TEST_F(MatchTest, ARoomThatClosesBeforeTheJoinSendsNobodyBackToTheLobby)
{
    constexpr eGameMode Mode = eGameMode::BattleRoyal;
    Online::SessionRunner& other = OpenRoomElsewhere(Mode);

    // The runner exists as soon as this call returns. The handler is added before any game time
    // passes, so it sees the first list.
    NimbraLauncher::ConnectNimbra(Mode);
    NimbraLauncher::Runner()->SessionListUpdated.Add(NimbraLauncher::Instance(),
                                                     [&](const auto&) { other.SetOpen(false); });
    // The runner may be missing between the failed join and the next try, so it is checked before
    // it is asked anything.
    ASSERT_TRUE(_driver.RunUntil([] { return NimbraLauncher::Runner() && NimbraLauncher::Runner()->IsInSession(); }));
    // Being master shows that the device made this room itself and did not join one.
    EXPECT_TRUE(NimbraLauncher::IsMaster());
    EXPECT_EQ(other.Players().size(), 1u);
    NimbraLauncher::LeaveSession();
    ExpectLobby();
}

// The player gives up while the join is under way; the join then fails, and must not start matching over.
TEST_F(MatchTest, GivingUpWhileJoiningLeadsBackToTheLobby)
{
    constexpr eGameMode Mode = eGameMode::BattleRoyal;
    Online::SessionRunner& other = OpenRoomElsewhere(Mode);

    NimbraLauncher::ConnectNimbra(Mode);
    NimbraLauncher::Runner()->SessionListUpdated.Add(NimbraLauncher::Instance(),
                                                     [](const auto&) { NimbraLauncher::LeaveSession(); });
    ExpectLobby();
    // Only the room's own maker is left in it, so the abandoned join has not taken a place.
    EXPECT_EQ(other.Players().size(), 1u);
}

TEST_F(MatchTest, GivingUpBeforeTheFirstWaveIsFinal)
{
    // Called without the extra wait of Start, to give up as early as possible.
    _series.Start(eGameMode::Survival);
    Inbox<InitSurvivalResultPopupMsg> results;
    Play("key Esc\nuntil CheckPopup\ntap CheckPopup/_okBtn\nuntil SurvivalResultPopup 10");
    // `at` throws when no result arrived, which fails the test instead of reading past the end.
    EXPECT_EQ(results.Records.at(0).Wave, 0);
    EXPECT_THAT(Fighter::EnemiesOf(*Fighter::Hero()), IsEmpty());
}

TEST_F(MatchTest, EverySkillAnswersItsGestureAndItsButton)
{
    // Each hero, and each double-tap skill, once, with a hero that may choose it; the swipe skills take turns.
    const SkillDataModel& skillData = DataModelManager::Require<SkillDataModel>();
    std::vector<std::pair<eCharacterID, int>> doubleTapSkills;
    std::vector<int> swipeSkills;
    std::set<int> skills;
    for (const eCharacterID hero : EnumValues<eCharacterID>()) {
        for (bool isNewHero = true; const int skill : skillData.GetSkillCodes(hero, eNetworkButtonID::DoubleTab)) {
            // The insert must stand first: were `isNewHero` tested before it, a new hero's first
            // skill would not be noted and would be played again later. With skills 1 and 2 for
            // one hero and 2 and 3 for the next, the pairs are 1, 2, 2 and 3, the second 2 being
            // there to give the new hero a match.
            if (skills.insert(skill).second || isNewHero)
                doubleTapSkills.emplace_back(hero, skill);
            isNewHero = false;
        }
        for (const int skill : skillData.GetSkillCodes(hero, eNetworkButtonID::Swipe)) {
            if (skills.insert(skill).second)
                swipeSkills.push_back(skill);
        }
    }
    for (const bool usesButtons : {false, true})
        for (std::size_t round = 0; const auto& [hero, doubleTapSkill] : doubleTapSkills) {
            // The count starts again for each way of input. With three swipe skills, the rounds
            // take the first, second, third and then the first again.
            const int swipeSkill = swipeSkills.at(round++ % swipeSkills.size());
            SCOPED_TRACE(fmt::format("{} and {}, buttons: {}", doubleTapSkill, swipeSkill, usesButtons));
            _series.TakeHero(hero, doubleTapSkill, swipeSkill, usesButtons);
            _series.Start(eGameMode::Survival);
            Play("wait 1.5");
            EXPECT_EQ(IsShown("_swipeBtn"), usesButtons);
            for (const eNetworkButtonID button : {eNetworkButtonID::DoubleTab, eNetworkButtonID::Swipe}) {
                Fighter(_driver).UseSkill(button, Axis::Forward);
                // A skill that cools down has been used, so this proves the input was answered
                // without knowing what the skill does.
                EXPECT_TRUE(_driver.RunUntil([button] { return Fighter::Hero()->IsCooling(button); }, 5))
                    << EnumName(button);
                // Lets one skill run out before the next input is given.
                Play("wait 4");
            }
            _series.Leave();
        }
}

TEST_F(MatchTest, TheRegionIsRemembered)
{
    // The second round has to overwrite the region stored by the first, so going back to the
    // automatic choice must be saved as well.
    for (const eNimbraRegion region : {eNimbraRegion::eu, eNimbraRegion::auto_}) {
        NimbraLauncher::SetRegion(region);
        Play("restart\nuntil TitleUI");
        EXPECT_EQ(NimbraLauncher::Region(), region);
    }
}

// A player can choose each region that a server can give a relay of its own, and no other: a region the server did
// not know would be refused at its start, and one the game did not know would never be chosen.
TEST(Regions, AreTheSameInTheGameAndTheServer)
{
    std::set<std::string_view> chosen;
    // The automatic choice is no place of its own, so it has no counterpart on the server.
    for (const eNimbraRegion region : EnumValues<eNimbraRegion>())
        if (region != eNimbraRegion::auto_)
            chosen.insert(NimbraLauncher::RegionCode(region));
    EXPECT_EQ(chosen, std::set<std::string_view>(Protocol::RegionNames.begin(), Protocol::RegionNames.end()));
}

TEST_F(MatchTest, AMatchOfEachModeEndsWithNoBotStuck)
{
    // The series picks the mode of each match itself; the loop only asks for as many matches as
    // there are modes.
    for (std::size_t match = 0; match < EnumValues<eGameMode>().size(); ++match)
        _series.PlayNext();
    EXPECT_THAT(_series.StuckBots, IsEmpty());
}

using ObjectPoolTest = ArenaTest;

TEST_F(ObjectPoolTest, APoolGrowsByTenAndTakesBackWhatIsDespawned)
{
    const auto drop = [this] {
        return _runner->Spawn<NetworkGraveStone>("Prefabs/Network/GraveStone", {.Position = Vec3(0, 1, 0)});
    };
    // Counts the nodes under the runner, idle stones waiting in the pool included, so it shows the
    // pool's size and not the stones in use.
    const auto pooled = [this] { return std::ranges::count(_runner->GetNode().Children(), "GraveStone", &Node::Name); };
    std::vector<NetworkGraveStone*> stones(10);
    std::ranges::generate(stones, drop);
    EXPECT_EQ(pooled(), 10);
    // The eleventh stone finds the first ten in use, so the pool grows from 10 to 20.
    stones.push_back(drop());
    EXPECT_EQ(pooled(), 20);

    for (NetworkGraveStone* stone : stones)
        stone->Despawn();
    // The step lets the despawning take effect before new stones are asked for.
    Step();
    // Eleven stones used leave nine spare. Had the despawned ones not come back, the tenth drop
    // would have grown the pool to 30.
    for (int i = 0; i < 11; ++i)
        drop();
    EXPECT_EQ(pooled(), 20);
}

} // namespace
} // namespace Velk::Mobile
