/*
 * Checks how a player's keyed timers end: by completing, by a stop that is reported, or by a
 * forced stop that stays silent. The fixture builds a DurationSystem, the tests start timers
 * through its static calls, and Run with a single number lets time pass. In the first two tests
 * the callbacks bump counters in an Ends, which is compared afterwards.
 */
#include "match/DurationSystem.h"
#include "support/EngineTest.h"

namespace Velk::Mobile {
namespace {

// How often a timer has completed and how often it was stopped.
struct Ends {
    int Completed = 0;
    int Terminated = 0;

    bool operator==(const Ends&) const = default;
};

void PrintTo(const Ends& ends, std::ostream* out)
{
    *out << ends.Completed << " completed, " << ends.Terminated << " stopped";
}

class DurationSystemTest : public EngineTest {
protected:
    DurationSystemTest() { Build("<DurationSystem/>"); }

    static void Start(int playerID, const std::string& key, float seconds, Ends& ends)
    {
        // Both callbacks hold a reference to the caller's counters, so ends has to outlive the
        // timer.
        DurationSystem::Run(playerID, key, seconds, [&ends] { ++ends.Completed; }, [&ends] { ++ends.Terminated; });
    }
};

TEST_F(DurationSystemTest, ARestartKeepsTheFirstLengthAndAddedTimeShortensWhatIsLeft)
{
    Ends restarted, shortened;
    Start(0, "Buff", 2, restarted);
    Start(0, "Cooldown", 5, shortened);
    Run(1);
    // Restarted at 1 s, the timer runs its first 2 s again and ends at 3 s, not 11 s. It also
    // keeps its first completion callback despite the nullptr.
    DurationSystem::Run(0, "Buff", 10, nullptr);
    // Of the 4 s left this keeps 2, so this timer also ends at 3 s, between the checks at 2.9 s
    // and 3.1 s.
    EXPECT_TRUE(DurationSystem::SetTimer(0, "Cooldown", 2));

    Run(1.9);
    EXPECT_EQ(restarted, Ends{});
    EXPECT_EQ(shortened, Ends{});
    Run(0.2);
    EXPECT_EQ(restarted, Ends{.Completed = 1});
    EXPECT_EQ(shortened, Ends{.Completed = 1});
    EXPECT_FALSE(DurationSystem::IsRun(0, "Buff"));
}

TEST_F(DurationSystemTest, AStopCallsOnlyTheTerminationAndAForcedStopCallsNothing)
{
    Ends stopped, untouched, forced, otherPlayer, all;
    Start(0, "A", 1, stopped);
    Start(0, "B", 1, untouched);
    Start(1, "A", 1, forced);
    Start(2, "A", 1, otherPlayer);
    DurationSystem::Stop(0, "A");
    DurationSystem::StopAllForce(1);

    EXPECT_FALSE(DurationSystem::Reset(0, "A"));
    EXPECT_FALSE(DurationSystem::SetTimer(1, "A", 5));
    DurationSystem::Stop(1, "A");
    DurationSystem::StopAllForce(3);
    Run(1.2);
    EXPECT_EQ(stopped, Ends{.Terminated = 1});
    EXPECT_EQ(untouched, Ends{.Completed = 1});
    EXPECT_EQ(forced, Ends{});
    EXPECT_EQ(otherPlayer, Ends{.Completed = 1});

    Start(0, "A", 1, all);
    Start(4, "C", 1, all);
    DurationSystem::StopAllForce();
    Run(1.2);
    EXPECT_EQ(all, Ends{});
    EXPECT_FALSE(DurationSystem::IsRun(4, "C"));
}

// The timer counts as running while it completes, so starting its key again from there only restarts the one that is
// about to go.
TEST_F(DurationSystemTest, StartingAKeyFromItsOwnCompletionIsLost)
{
    int completions = 0;
    bool wasRunning = false;
    DurationSystem::Run(0, "A", 1, [&] {
        ++completions;
        wasRunning = DurationSystem::IsRun(0, "A");
        DurationSystem::Run(0, "A", 1, [&completions] { ++completions; });
    });
    Run(3);
    EXPECT_TRUE(wasRunning);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(DurationSystem::IsRun(0, "A"));
}

} // namespace
} // namespace Velk::Mobile
