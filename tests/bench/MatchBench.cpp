#include "bench/Benchmark.h"
#include "combat/NetworkCharacter.h"
#include "driver/Fighter.h"
#include "driver/FrameStats.h"
#include "driver/MatchSeries.h"
#include "support/SharedRoom.h"

#include <ctime>

namespace Velk::Bench {
namespace {

using namespace Drive;
using Mobile::eGameMode;

constexpr double FightSeconds = 20;

void EnterLobby(Driver& driver) { driver.Include(Install::SourceFolder() / "tests/scenarios/steps/first-lobby.steps"); }

// Three against three against three against three, from the moment when they begin to meet.
void EnterFight(Driver& driver)
{
    EnterLobby(driver);
    MatchSeries(driver).Start(eGameMode::Team_3, "Map/Team/Jungle_Team_3_1");
    Fighter(driver).Fight(5);
    driver.Stats().TakeReport();
}

// The peak of memory is the whole process's, so these two want a run of their own.
VELK_BENCHMARK("match-undrawn")
{
    Driver driver;
    EnterFight(driver);
    const double cpu = CpuMilliseconds([&] { Fighter(driver).Fight(FightSeconds); });
    const Json stats = driver.Stats().TakeReport();
    Report("fight of twelve, undrawn", 1000 * stats["game_seconds"].get<double>() / cpu, "x real time",
           Goal::AtLeast(50));
    Report("its memory", stats["peak_rss_mb"], "MB", Goal::AtMost(100));
}

VELK_BENCHMARK("match-drawn")
{
    Driver driver({.DrawsEveryFrame = true});
    EnterFight(driver);
    const std::clock_t before = std::clock();
    const double mainThread = CpuMilliseconds([&] { Fighter(driver).Fight(FightSeconds); });
    const double allThreads = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    const Json stats = driver.Stats().TakeReport();
    const double rate = stats["frames"].get<double>() / stats["wall_seconds"].get<double>();
    Report("fight of twelve at 540 x 960", rate, "frames/s", Goal::AtLeast(50));
    Report("its frame, p99", stats["frame_ms_p99"], "ms", Goal::AtMost(33));
    Report("its frame on the main thread", mainThread / stats["frames"].get<double>(), "ms");
    Report("its frame on all threads", allThreads / stats["frames"].get<double>(), "ms");
    Report("its draw calls, at most", stats["draw_calls"], "");
    Report("its memory", stats["peak_rss_mb"], "MB", Goal::AtMost(300));
}

// The heaviest frame of the first 27 s of the two most crowded views: twelve in a free-for-all, and both teams of five
// meeting in the middle.
VELK_BENCHMARK("match-triangles")
{
    const std::pair<eGameMode, std::string> matches[]{
        {eGameMode::BattleRoyal, "Map/Dungeon/Dungeon_2"},
        {eGameMode::Team_5, "Map/Team/Jungle_Team_5_1"},
    };
    double world = 0, whole = 0;
    for (const auto& [mode, map] : matches) {
        Driver driver({.DrawsEveryFrame = true});
        EnterLobby(driver);
        MatchSeries(driver).Start(mode, map);
        driver.RunScript("toughen");
        driver.Stats().TakeReport();
        Fighter(driver).Fight(27);
        const Json stats = driver.Stats().TakeReport();
        world = std::max(world, stats["world_triangles"].get<double>());
        whole = std::max(whole, stats["triangles"].get<double>());
    }
    Report("triangles that the battle camera draws in a real fight, at its peak", world, "", Goal::AtMost(15000));
    Report("the same with the battle screen", whole, "");
}

// Real matches of every versus mode, each device in a process of its own. What a device receives is counted with all
// headers, down to those of IP.
VELK_BENCHMARK("match-traffic")
{
    const std::pair<const char*, int> modes[] = {{"BattleRoyal", 12}, {"Team_2", 12}, {"Team_3", 12}, {"Team_5", 10}};
    for (const auto& [mode, players] : modes) {
        SharedRoom room(players, mode);
        for (int device = 0; device < players; ++device)
            room.Add("until GameUI 90\nwait 3\ntoughen\nstats\nfight 15\nstats\nwait 3\n");

        std::vector<double> rates;
        for (int device = 0; device < players; ++device) {
            if (!room.Finish(device))
                Fatal("Device {} did not get through its match of {}", device, mode);
            const Json stats = room.LastReport(device);
            rates.push_back(stats["bytes_received"].get<double>() / stats["wall_seconds"].get<double>() / 1000);
        }
        std::ranges::sort(rates);
        const std::string what = fmt::format("{}, {} players: received by a device in a match", mode, players);
        Report(what + ", median", rates[rates.size() / 2], "kB/s");
        Report(what + ", the most", rates.back(), "kB/s", Goal::AtMost(12));
    }
}

VELK_BENCHMARK("match-series")
{
    constexpr int Matches = 100;
    Driver driver;
    EnterLobby(driver);
    MatchSeries series(driver);
    for (int match = 0; match < Matches; ++match)
        series.PlayNext();

    for (const std::string& bot : series.StuckBots)
        fmt::print("{}\n", bot);
    Report("maps played in 100 matches, which all ended", static_cast<double>(series.MapsPlayed.size()), "",
           Goal::AtLeast(30));
    Report("bots that were stuck", static_cast<double>(series.StuckBots.size()), "", Goal::AtMost(0));
    Report("matches won by the plain player", series.Wins, "");
    Report("length of a battle", series.BattleSeconds / Matches, "s");
    for (const auto& [mode, tally] : series.ByMode) {
        // An Infinity Challenge is never won: it lasts as long as the player does.
        if (mode != eGameMode::Survival)
            Report(fmt::format("{}: won by the plain player", mode), 100.0 * tally.Wins / tally.Played, "%");
        Report(fmt::format("{}: the player's result after", mode), tally.ResultSeconds / tally.Played, "s");
        Report(fmt::format("{}: the battle over after", mode), tally.BattleSeconds / tally.Played, "s");
    }
    Report("memory after them", driver.Stats().TakeReport()["peak_rss_mb"], "MB");
}

// Effects are pooled for good, so memory rises a little while matches show them for the first time: the first 30 visit
// 29 maps with random heroes and skills. Icons and models stay only with what shows them. Beyond that it should not
// grow at all.
VELK_BENCHMARK("match-memory")
{
    constexpr std::array Checkpoints{3, 30, 60};
    Driver driver;
    EnterLobby(driver);
    MatchSeries series(driver);
    std::vector<std::pair<double, double>> memory;
    for (int match = 1; match <= Checkpoints.back(); ++match) {
        series.PlayNext();
        if (std::ranges::count(Checkpoints, match) > 0) {
            // The driver's record of frame times is let go first.
            driver.Stats().TakeReport();
            memory.emplace_back(ResidentMegabytes(), HeapMegabytes());
        }
    }
    const auto growth = [](double before, double after) { return 100 * (after - before) / before; };
    Report("memory after 3 matches", memory[0].first, "MB");
    Report("memory after 30 matches, above that after 3", growth(memory[0].first, memory[1].first), "%",
           Goal::AtMost(5));
    Report("memory after 60 matches, above that after 30", growth(memory[1].first, memory[2].first), "%",
           Goal::AtMost(5));
    Report("heap in use after 3 matches", memory[0].second, "MB");
    Report("heap in use after 30 matches, above that after 3", growth(memory[0].second, memory[1].second), "%",
           Goal::AtMost(5));
    Report("heap in use after 60 matches, above that after 30", growth(memory[1].second, memory[2].second), "%",
           Goal::AtMost(5));
}

} // namespace
} // namespace Velk::Bench
