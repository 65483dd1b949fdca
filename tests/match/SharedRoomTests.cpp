#include "support/SharedRoom.h"

#include <gmock/gmock.h>

namespace Velk {
namespace {

using namespace std::chrono_literals;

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

// What a device printed of its match: its table of places, its stored user row, and what it received while fighting.
struct Outcome {
    Json Standings;
    Json User;
    Json Fight;
    std::string Printed;

    bool IsWhole() const { return User.is_object() && Standings.is_object() && Fight.is_object(); }

    Outcome(const SharedRoom& room, int device)
    {
        Printed = room.Output(device);
        for (const Json& report : room.Reports(device)) {
            if (report.is_array() && !report.empty())
                User = report[0];
            else if (report.contains("bytes_received"))
                Fight = report;
            else if (report.is_object() && !report.empty())
                Standings = report;
        }
    }

    const Json* Place() const
    {
        for (const auto& [id, place] : Standings.items()) {
            if (place["Name"] == User["PlayerName"])
                return &place;
        }
        return nullptr;
    }

    // False too when the device is missing from its own table, which ExpectStored reports.
    bool IsWinner() const
    {
        const Json* place = Place();
        return place && (*place)["Rank"] == 1;
    }
};

// The stored row counts the match that the device's own table shows.
void ExpectStored(const Outcome& outcome, bool isWin)
{
    const Json* place = outcome.Place();
    ASSERT_TRUE(place) << outcome.User["PlayerName"] << " is not in its own table";
    EXPECT_EQ(outcome.User["TotalPlayCount"], 1);
    EXPECT_EQ(outcome.User["TotalWin"], isWin ? 1 : 0);
    EXPECT_EQ(outcome.User["TotalKill"], (*place)["Kills"]);
}

// Every device's link to the relay loses a tenth of its packets and delays the rest. The first device creates the room,
// holds it until everyone is in, and wins; the others fight until they fall. Beyond twelve, the devices that find the
// room full have rooms of their own.
void PlayThroughBadWeather(int deviceCount)
{
    constexpr std::size_t Seats = 12;
    SharedRoom room(deviceCount, "BattleRoyal", {.Loss = 0.1, .Delay = 150ms});
    const auto started = std::chrono::steady_clock::now();
    const std::string gather = fmt::format("gather {}\n", std::min<std::size_t>(deviceCount, Seats));
    room.Add(
        Script({gather, IntoBattle, "toughen\nstats\nfight 8\nslay\nuntil ResultPopup\nstats\nstandings\nsignal won\n",
                BackToLobby, "rows UserDB\n"}));
    for (int device = 1; device < deviceCount; ++device)
        room.Add(
            Script({IntoBattle, "stats\nfight\nstats\nawait won\nwait 3\nstandings\n", BackToLobby, "rows UserDB\n"}));
    for (int device = 0; device < deviceCount; ++device)
        ASSERT_TRUE(room.Finish(device)) << "device " << device;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const Outcome winner(room, 0);
    ASSERT_TRUE(winner.IsWhole()) << winner.Printed;
    ASSERT_EQ(winner.Standings.size(), Seats);
    ExpectStored(winner, true);
    std::size_t together = 1;
    double most = 0;
    for (int device = 1; device < deviceCount; ++device) {
        const Outcome outcome(room, device);
        SCOPED_TRACE(fmt::format("device {}", device));
        ASSERT_TRUE(outcome.IsWhole()) << outcome.Printed;
        const bool isApart = std::ranges::none_of(winner.Standings.items(), [&](const auto& place) {
            return place.value()["Name"] == outcome.User["PlayerName"];
        });
        if (isApart) {
            ASSERT_EQ(outcome.Standings.size(), Seats);
            ExpectStored(outcome, outcome.IsWinner());
        } else {
            ++together;
            ExpectAgreement(winner.Standings, outcome.Standings, Seats);
            ExpectStored(outcome, false);
        }
        most =
            std::max(most, outcome.Fight["bytes_received"].get<double>() / outcome.Fight["wall_seconds"].get<double>());
    }
    EXPECT_EQ(together, std::min<std::size_t>(deviceCount, Seats));
    fmt::print("{} devices in {:.0f} s; the busiest received {:.1f} kB/s while fighting, all together {:.0f} kB\n",
               deviceCount, seconds, most / 1000, room.MatchBytesReceived() / 1000.0);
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

// A peer garbles what its game sends, makes up more, and at last sends what the relay cannot read or will not take.
// Meanwhile a stranger pelts the relay's port with noise.
// Within their ranges its calls may still kill anyone, so who wins is open; but the others take no value that a
// declaration forbids, play on to a result, and agree on kills and winner. The order of near deaths may differ.
void PlayAgainstAHostilePeer(int hostileSeconds)
{
    constexpr int Devices = 4, Hostile = 1;
    const std::vector<int> honest{0, 2, 3};
    SharedRoom room(Devices, "BattleRoyal");
    for (int device = 0; device < Devices; ++device) {
        if (device == Hostile) {
            room.Add(Script({"allow-error Failed\n", IntoBattle,
                             fmt::format("toughen\nhostile within\nfight {}\nhostile outside\nuntil LobbyMainUI 60\n"
                                         "until-gone _fadeMainImg\nsignal dropped\nhostility\n",
                                         hostileSeconds)}),
                     "hostile quiet 7\n");
            continue;
        }
        room.Add(Script(
            {IntoBattle,
             fmt::format(
                 "signal fighting{}\nfight {}\nexpect-declared-values\nawait dropped\nexpect-declared-values\nstats\n"
                 "fight\nsignal done{}\nawait done0\nawait done2\nawait done3\nwait 3\n"
                 "standings\n",
                 device, hostileSeconds, device),
             BackToLobby, "rows UserDB\n"}));
    }
    ASSERT_TRUE(room.Await("fighting0"));
    room.SendNoise(hostileSeconds * 1000, 11);
    for (int device = 0; device < Devices; ++device)
        ASSERT_TRUE(room.Finish(device)) << "device " << device;

    const Json hostility = room.LastReport(Hostile);
    // How much it said depends on how many frames a busy machine gave it, so only that it said some is required.
    EXPECT_GT(hostility["garbled"], 0);
    EXPECT_GT(hostility["invented"], 0);
    EXPECT_GT(hostility["malformed"], 0);
    const Outcome first(room, honest[0]);
    ASSERT_TRUE(first.IsWhole()) << first.Printed;
    for (const int device : honest) {
        SCOPED_TRACE(fmt::format("device {}", device));
        const Outcome outcome(room, device);
        ASSERT_TRUE(outcome.IsWhole()) << outcome.Printed;
        ExpectStored(outcome, outcome.IsWinner());
        for (const auto& [id, place] : first.Standings.items()) {
            const Json& seen = outcome.Standings.at(id);
            EXPECT_EQ(seen["Name"], place["Name"]) << "place " << id;
            EXPECT_EQ(seen["Kills"], place["Kills"]) << "place " << id;
            EXPECT_EQ(seen["Rank"] <= 1, place["Rank"] <= 1) << "place " << id;
        }
    }
}

TEST(SharedRoom, AHostilePeerHarmsNoOtherDevice)
{
    const char* seconds = std::getenv("VELK_HOSTILE_SECONDS");
    PlayAgainstAHostilePeer(seconds ? std::stoi(seconds) : 12);
}

// The full form, with a thirteenth: VELK_ROOM_DEVICES=13 build/bin/game-tests --gtest_filter='SharedRoom.*Weather*'
TEST(SharedRoom, DevicesAgreeThroughBadWeather)
{
    const char* count = std::getenv("VELK_ROOM_DEVICES");
    PlayThroughBadWeather(count ? std::stoi(count) : 4);
}

} // namespace
} // namespace Velk
