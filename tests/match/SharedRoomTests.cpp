#include "support/SharedRoom.h"

#include <gmock/gmock.h>

namespace Velk {
namespace {

constexpr std::string_view IntoBattle = "until GameUI 90\nwait 2\n";
constexpr std::string_view BackToLobby = "wait 1\ntap ResultPopup/_goToLobbyBotBtn\nuntil LobbyMainUI\n";

std::string Script(std::initializer_list<std::string_view> pieces) { return fmt::format("{}", fmt::join(pieces, "")); }

// Fights for a while, then makes sure of the win.
std::string Winner(std::string_view before = {})
{
    return Script({IntoBattle, "toughen\n", before, "slay\nuntil ResultPopup\nstandings\nsignal won\n", BackToLobby,
                   "expect-row UserDB TotalWin 1\n"});
}

std::string Loser()
{
    return Script({IntoBattle, "fight\nawait won\nstandings\n", BackToLobby, "expect-row UserDB TotalWin 0\n"});
}

// Only the winner's own device ranks the winner; on the others that place is simply the one left.
void ExpectAgreement(const Json& winners, const Json& losers, std::size_t placeCount)
{
    ASSERT_EQ(winners.size(), placeCount);
    int winnerCount = 0;
    for (const auto& [id, place] : winners.items()) {
        const Json& seen = losers.at(id);
        EXPECT_EQ(seen["Name"], place["Name"]);
        EXPECT_EQ(seen["Kills"], place["Kills"]) << "place " << id;
        EXPECT_EQ(seen["Rank"] == 0, place["Rank"] <= 1) << "place " << id;
        winnerCount += place["Rank"] == 1;
    }
    EXPECT_EQ(winnerCount, 1);
}

TEST(SharedRoom, ThreeDevicesAgreeOnKillsAndWinner)
{
    SharedRoom room(3, "BattleRoyal");
    room.Add(Loser());
    room.Add(Winner("take-box\nfight 4\n"));
    room.Add(Loser());
    for (const int device : {1, 0, 2})
        ASSERT_TRUE(room.Finish(device)) << "device " << device;
    ExpectAgreement(room.LastReport(1), room.LastReport(0), 12);
    ExpectAgreement(room.LastReport(1), room.LastReport(2), 12);
}

TEST(SharedRoom, TheMatchCanBeWonAfterTheMasterHasLeft)
{
    SharedRoom room(3, "BattleRoyal");
    room.Add(Script({IntoBattle, "perish\nuntil ResultPopup\n", BackToLobby, "signal left\n"}));
    room.Add(Winner("await left\nwait 1\ntake-box\nfight 2\n"));
    room.Add(Loser());
    for (const int device : {0, 1, 2})
        ASSERT_TRUE(room.Finish(device)) << "device " << device;
    ExpectAgreement(room.LastReport(1), room.LastReport(2), 12);
}

TEST(SharedRoom, ABotTakesThePlaceOfAJoinerKilledDuringMatching)
{
    SharedRoom room(3, "BattleRoyal");
    room.Add(Winner());
    room.Add(Loser());
    room.Add("wait 0.3\nsignal joined\nwait 60\n");
    ASSERT_TRUE(room.Await("joined"));
    room.Kill(2);
    for (const int device : {0, 1})
        ASSERT_TRUE(room.Finish(device)) << "device " << device;
    ExpectAgreement(room.LastReport(0), room.LastReport(1), 12);
}

TEST(SharedRoom, ALostConnectionEndsInTheLobby)
{
    SharedRoom room(1, "Team_5");
    room.Add(Script({"allow-error Failed\n", IntoBattle,
                     "toughen\nsignal fighting\nuntil LobbyMainUI\nuntil-gone _fadeMainImg\n"}));
    ASSERT_TRUE(room.Await("fighting"));
    room.KillServer();
    EXPECT_TRUE(room.Finish(0));
}

TEST(SharedRoom, TheOthersLeaveWithAMasterWhoCancels)
{
    SharedRoom room(2, "Team_2");
    room.Add("await joined\ntap MatchingPopup/_closeBtn\nuntil-gone MatchingPopup\n");
    room.Add("signal joined\nuntil-gone MatchingPopup 8\nwait 1\ntap _gameStartBtn\nuntil MatchingPopup/_closeBtn\n");
    EXPECT_TRUE(room.Finish(0));
    EXPECT_TRUE(room.Finish(1));
}

} // namespace
} // namespace Velk
