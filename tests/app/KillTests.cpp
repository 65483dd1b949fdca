/*
 * Checks that progress survives a sudden end of the game. A first run sets up an account and a
 * ledger file; each later launch compares the account with that ledger, goes on writing it, and is
 * killed while it plays. The game runs as a child process, so only the data folder and the ledger
 * carry over from one launch to the next. A last launch checks what the final kill left behind.
 */
#include "base/DateTime.h"
#include "base/Random.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <thread>

namespace Velk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// CI kills a few times; a strain run names how often in VELK_KILLS.
int KillCount()
{
    // At least one kill is always made: unset gives 4, while 0 or text that is no number gives 1.
    const char* text = std::getenv("VELK_KILLS");
    return text ? std::max(1, std::atoi(text)) : 4;
}

// Plays in one data folder, over and over, each time killing the game at a random moment and checking what it shows
// when launched again. Every other run plays a match before its random touches.
class KillTest : public testing::Test {
protected:
    KillTest()
    {
        const Path steps = Install::SourceFolder() / "tests/scenarios/steps";
        WriteFile(_folder / "setup.play", fmt::format("include {}\ninclude {}\nkeep-ledger {}\nmonkey 40\n",
                                                      (steps / "first-lobby.steps").string(),
                                                      (steps / "rich-account.steps").string(), Ledger().string()))
            .Require();
        // The ledger is checked before it is kept further, so the comparison is with what the
        // killed run wrote.
        const std::string again =
            fmt::format("allow-error Failed:\nexpect-ledger {0}\nkeep-ledger {0}\n", Ledger().string());
        WriteFile(_folder / "touches.play", again + "monkey 100000\n").Require();
        WriteFile(_folder / "match.steps",
                  fmt::format("include {}\nchoose-mode Team_2\ninclude {}\nfight\ninclude {}\n",
                              (steps / "lobby.steps").string(), (steps / "battle.steps").string(),
                              (steps / "leave-result.steps").string()))
            .Require();
        WriteFile(_folder / "match.play", fmt::format("{}if-shown LobbyMainUI include {}\nmonkey 100000\n", again,
                                                      (_folder / "match.steps").string()))
            .Require();
        WriteFile(_folder / "last.play", fmt::format("expect-ledger {}\nexpect-saved\n", Ledger().string())).Require();
    }

    Path Ledger() const { return _folder / "ledger.txt"; }
    Path Log(int round) const { return _folder / fmt::format("round-{}.log", round); }

    // Each launch has a seed and a later clock of its own, as a device has.
    std::unique_ptr<ChildProcess> Launch(int round, const std::string& script)
    {
        // Two hours pass per round: the setup starts at 9:00, round 1 at 11:00 and round 3 at
        // 15:00.
        const DateTime clock = DateTime(2025, 3, 5, 9) + std::chrono::hours(2 * round);
        return std::make_unique<ChildProcess>("velk-drive",
                                              std::vector<std::string>{"--data-dir", _folder / "data", "--seed",
                                                                       std::to_string(round + 1), "--clock",
                                                                       clock.ToIsoText(), _folder / script},
                                              Log(round));
    }

    std::string Output(int round) const
    {
        // A log that cannot be read counts as empty output.
        const Result<std::string> text = ReadFile(Log(round));
        return text ? *text : "";
    }

    TemporaryFolder _folder;
};

TEST_F(KillTest, NothingShownAsSavedIsLost)
{
    const auto started = Clock::now();
    ASSERT_EQ(Launch(0, "setup.play")->Stop(), 0) << Output(0);
    // The length of the setup run is the measure for the kills, so a slow machine gets more time
    // before each one.
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);

    // The seed is named in a failure message, because it fixes the share of the waiting time drawn
    // for each round.
    const std::uint64_t seed = Random::SeedFromSystem();
    SCOPED_TRACE(fmt::format("moments chosen by seed {}", seed));
    Random random(seed);
    std::map<std::string, int> outcomes;
    const int kills = KillCount();
    for (int round = 1; round <= kills; ++round) {
        const std::unique_ptr<ChildProcess> game = Launch(round, round % 2 == 0 ? "touches.play" : "match.play");
        // With a setup of 10 seconds, a draw of 0.5 kills after 10 seconds. An early draw may hit
        // the game while it is still starting.
        const auto end = Clock::now() + 2 * patience * random.Value();
        while (Clock::now() < end && !game->HasEnded())
            std::this_thread::sleep_for(10ms);
        // The scripts are meant to outlast the wait, so a game that ended by itself has failed,
        // and its log tells why.
        ASSERT_FALSE(game->HasEnded()) << "round " << round << ":\n" << Output(round);
        // SIGKILL cannot be caught, so the game has no chance to save on its way out.
        game->Stop(SIGKILL);
        const std::string output = Output(round);
        const std::size_t found = output.find("ledger: ");
        // The tally is kept by the text from the ledger mark to the end of its line. If the kill
        // cut the line short, the rest of the output is taken.
        ++outcomes[found == output.npos ? "killed before the check"
                                        : output.substr(found, output.find('\n', found) - found)];
    }
    // Each round checks the kill before it, so the last kill needs this extra launch.
    ASSERT_EQ(Launch(kills + 1, "last.play")->Stop(), 0) << Output(kills + 1);
    for (const auto& [outcome, count] : outcomes)
        fmt::print("{}: {}\n", outcome, count);
}

} // namespace
} // namespace Velk
