/*
 * Tests the state machine on its own, without nodes or models, by setting parameters and advancing
 * time by hand. Graphs are read from inline XML that builds on a sample base, and the cues raised
 * on the way are collected in order. Timing, looping, fading, inheritance from a base and the
 * messages for faulty graphs are covered.
 */
#include "engine/animation/StateMachine.h"
#include "engine/scene/XmlFile.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StateMachineTest : public EngineTest {
protected:
    // Every clip lasts half a second.
    static StateMachine Make(std::string_view xml = R"(<Animator base="Samples/Fighter"/>)")
    {
        const auto file = *XmlFile::Parse(xml, "Inline.xml");
        const auto graph = std::make_shared<AnimationGraph>(AnimationGraph::Read(file->Root));
        return {graph, std::vector(graph->States.size(), 0.5f)};
    }

    // Splits the time into equal advances, so that the same stretch can be played coarsely or
    // finely and must give the same cues. They are gathered across the steps in the order in which
    // they were raised.
    static std::vector<std::string> Play(StateMachine& machine, float seconds, int steps = 1)
    {
        std::vector<std::string_view> cues;
        for (int step = 0; step < steps; ++step)
            machine.Advance(seconds / static_cast<float>(steps), cues);
        return {cues.begin(), cues.end()};
    }
};

TEST_F(StateMachineTest, NoCueIsSkippedOrDoubledAtAnyRateOrSpeed)
{
    for (const float speed : {0.5f, 1.0f, 3.7f}) {
        for (const int steps : {1, 7, 60, 1000}) {
            StateMachine machine = Make();
            machine.Set("State", 2);
            machine.Set("Pace", speed);
            machine.Set("OnAtk", 1);
            // This plays 2.25 laps whatever the speed: at 0.5 the half-second clip takes one
            // second a lap, so 2.25 seconds pass. Two full laps give three cues each, and the last
            // quarter lap reaches just its Begin.
            EXPECT_THAT(Play(machine, 2.25f * 0.5f / speed, steps),
                        ElementsAre("Begin", "Shoot", "End", "Begin", "Shoot", "End", "Begin"));
            EXPECT_EQ(machine.CurrentState().Name, "Attack_1");
            EXPECT_NEAR(machine.Current().Time, 0.25, 0.001);
        }
    }
}

TEST_F(StateMachineTest, LoopsRaiseTheirCuesEveryLapAndOtherClipsHold)
{
    StateMachine machine = Make();
    machine.Set("State", 1);
    // 1.6 seconds are 3.2 laps of half a second, so a single large advance must raise the cue of
    // three laps and end 0.1 seconds into the fourth.
    EXPECT_EQ(Play(machine, 1.6f).size(), 3u);
    EXPECT_NEAR(machine.SecondsIntoClip(machine.Current()), 0.1f, 0.001f);

    machine.Set("OnDie", 1);
    EXPECT_THAT(Play(machine, 3, 30), ElementsAre("Dead"));
    EXPECT_EQ(machine.SecondsIntoClip(machine.Current()), 0.5f);
    // Die has to hold against an attack trigger, even long after its clip has ended.
    machine.Set("OnAtk", 1);
    Play(machine, 1);
    EXPECT_EQ(machine.CurrentState().Name, "Die");
}

TEST_F(StateMachineTest, ATriggerRestartsItsStateOnceAndFadesFromTheOldPose)
{
    StateMachine machine = Make();
    machine.Set("State", 2);
    machine.Set("OnAtk", 1);
    Play(machine, 0.45f);
    machine.Set("OnAtk", 1);
    // Five small steps after one trigger must give one Begin; a trigger that stayed set would
    // restart the state on later steps.
    EXPECT_THAT(Play(machine, 0.05f, 5), ElementsAre("Begin"));
    // 0.05 seconds are a tenth of the clip. The old state goes on from 0.9 to 1 while it fades
    // out, and a weight of 0.25 means that the whole fade takes 0.2 seconds.
    EXPECT_NEAR(machine.Current().Time, 0.1, 0.001);
    EXPECT_NEAR(machine.Previous().Time, 1, 0.001);
    EXPECT_NEAR(machine.Weight(), 0.25f, 0.001f);
}

TEST_F(StateMachineTest, AGraphReplacesTheStatesAndClipsOfItsBase)
{
    StateMachine machine = Make(R"(
        <Animator base="Samples/Fighter" prefix="Elf_" start="Attack_2">
          <state name="Attack_2" clip="Stab" speed="2"/>
          <clip name="Stab"><event name="Late" at="0.9"/><event name="Early" at="0.1"/></clip>
        </Animator>)");
    machine.Set("State", 2);
    // At speed 2 a quarter of a second covers the whole clip. The events stand in the XML in the
    // wrong order, so this also shows that cues are sorted by time.
    EXPECT_THAT(Play(machine, 0.25f), ElementsAre("Early", "Late"));
    EXPECT_EQ(machine.CurrentState().Clip, "Elf_Stab");
}

TEST_F(StateMachineTest, FaultsAreNamed)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<to state="Fly" when="OnAtk"/>)", "no state \"Fly\""},
        {R"(<to state="Run" when="Mood=1"/>)", "no parameter \"Mood\""},
        {R"(<to state="Run" when="State=x"/>)", "number"},
        {R"(<to state="Run"/>)", "`when` or `after`"},
        {R"(<state name="Hop" lop="true"/>)", "lop"},
    };
    // Each child is added to a graph that is otherwise sound, so the error can come from that
    // child alone. The message need only contain the given part.
    for (const auto& [child, reason] : cases) {
        const std::string xml = R"(<Animator base="Samples/Fighter">)" + child + "</Animator>";
        EXPECT_THAT([&xml] { Make(xml); }, ThrowsMessage<FatalError>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace Velk
