/*
 * Follows nodes, components, timers and assets through the frames of a running engine. Probe
 * writes its lifecycle hooks into a diary kept in the engine, and a test takes that diary, which
 * empties it, to compare the order of calls. Creating and enabling happen at once, while start and
 * destroy wait for a step. Several tests therefore turn on what may still run between a Destroy
 * call and the step that carries it out.
 */
#include "engine/scene/Bound.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"

#include <thread>

namespace Velk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Diary = std::vector<std::string>;

class Probe final : public Component {
public:
    int Size = 0;
    int FixedSteps = 0;
    Action EveryFrame;

private:
    void Note(std::string_view hook) { Engine::Get<Diary>().push_back(fmt::format("{} {}", hook, GetNode().Name())); }

    void Configure(Fields& fields) override { fields.Read("size", Size); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { ++FixedSteps; }
    void OnFrame() override { CallIfSet(EveryFrame); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VELK_COMPONENT(Probe);

class ProbeHolder final : public Component {
public:
    // Bound by node name: without a match for Main the build fails, Extra may stay empty, and
    // Slots gathers several.
    Bound<Probe> Main{this, "_main"};
    MaybeBound<Node> Extra{this, "_extra"};
    BoundList<Probe> Slots{this, "_slot"};
};
VELK_COMPONENT(ProbeHolder);

class Keeper final : public Component {
public:
    std::shared_ptr<const Template> Kept;
};
VELK_COMPONENT(Keeper);

// Never ends by itself, so what count points to must outlive the routine.
Routine CountEvery(float seconds, int* count)
{
    for (;;) {
        co_await WaitSeconds(seconds);
        ++*count;
    }
}

// The action and the inner routine are taken by value: they then live in the coroutine's frame and
// are still there when it resumes on a later frame.
Routine DoThen(Action action, Routine rest)
{
    co_await NextFrame();
    action();
    co_await rest;
}

Routine Do(Action action)
{
    action();
    co_return;
}

class SceneTest : public EngineTest {
protected:
    static Probe& NewProbe() { return Build("<Probe/>").Get<Probe>(); }
    static Diary TakeDiary() { return std::exchange(Engine::Get<Diary>(), {}); }
};

TEST_F(SceneTest, HooksFollowTheInheritedActiveFlag)
{
    Node& top = Build(R"(<Probe name="top"><Probe name="hidden" active="false"/><Probe name="shown"/></Probe>)");
    EXPECT_THAT(TakeDiary(), ElementsAre("create top", "create hidden", "create shown", "enable top", "enable shown"));
    EXPECT_EQ(top.FindAllInTree<Probe>().size(), 2u);
    EXPECT_EQ(top.FindAllInTree<Probe>(eSearch::IncludeHidden).size(), 3u);

    Step();
    top.SetActive(false);
    // Switching on a child of a hidden parent calls no hook. The other child, moved out from under
    // that parent, becomes active and is enabled again, but is not started twice, and it outlives
    // top.
    top.Child(0).SetActive(true);
    top.Child(1).SetParent(nullptr);
    top.Destroy();
    EXPECT_THAT(TakeDiary(), ElementsAre("start top", "start shown", "disable top", "disable shown", "enable shown"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("destroy top", "destroy hidden"));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromInsideAnythingItOwns)
{
    // In each way the probe owns the callback that destroys it. What was to follow, be it the rest
    // of a routine, a completion or a later step of a sequence, must not run.
    const std::function<void(Probe&, Action)> ways[]{
        [](Probe& probe, Action action) { probe.EveryFrame = action; },
        [](Probe& probe, Action action) { probe.CallLater(0.01f, action); },
        [](Probe& probe, Action action) { probe.StartRoutine(DoThen(action, Do([] { ADD_FAILURE(); }))); },
        [](Probe& probe, Action action) { Tween(probe, 0.01f, nullptr).OnComplete(action); },
        [](Probe& probe, Action action) {
            Tween(probe, 0, [=](float) { action(); }).OnComplete([] { ADD_FAILURE(); });
        },
        [](Probe& probe, Action action) { Sequence(probe).Call(action).Call([] { ADD_FAILURE(); }); },
    };
    for (const auto& arrange : ways) {
        Probe& probe = NewProbe();
        const Ref<Probe> ref = probe;
        int calls = 0;
        arrange(probe, [&] {
            probe.GetNode().Destroy();
            // The probe is written to after its own Destroy, so its memory must last until the
            // callback returns; a call asked for now must never come.
            probe.Size = ++calls;
            probe.CallLater(0, [] { ADD_FAILURE(); });
        });
        Run(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ref);
        EXPECT_THROW(*ref, FatalError);
    }
}

TEST_F(SceneTest, ListenersAndCompletionsDieWithTheirOwner)
{
    Probe& first = NewProbe();
    Probe& second = NewProbe();
    Event<int> event;
    // The first listener destroys the owner of the second in the middle of the raise, and the
    // second must already be passed over.
    event.Add(&first, [&](int) { second.GetNode().Destroy(); });
    event.Add(&second, [](int) { ADD_FAILURE(); });
    const Action completion = second.Guard([] { ADD_FAILURE(); });

    event.Raise(1);
    Step();
    // The join makes sure the completion is queued before the step that handles the queue; Guard
    // then drops it, as its owner is gone.
    std::thread([queue = Engine::MainThread(), completion] { queue->Post(completion); }).join();
    Step();
}

TEST_F(SceneTest, HidingStopsRoutinesButNotDelayedCalls)
{
    Probe& probe = NewProbe();
    int ticks = 0, calls = 0;
    probe.StartRoutine(DoThen([] {}, CountEvery(0.5f, &ticks)));
    probe.CallLater(2, [&] { ++calls; });
    // DoThen spends one frame before the counting starts, hence the extra sixtieth for two full
    // waits of 0.5.
    Run(1 + 1.0 / 60);
    EXPECT_EQ(ticks, 2);

    // Off and on within one frame is enough to end the routine for good, while the delayed call
    // still comes at 2 seconds.
    probe.GetNode().SetActive(false);
    probe.GetNode().SetActive(true);
    Run(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, FixedStepsFollowGameTimeAtAnyFrameRate)
{
    const Probe& probe = NewProbe();
    // One second at each rate makes three seconds, or 180 steps at 60 a second: two a frame at 30,
    // and none in some frames at 144.
    for (const int rate : {30, 45, 144})
        for (int frame = 0; frame < rate; ++frame)
            Step(1.0 / rate);
    EXPECT_EQ(probe.FixedSteps, 180);

    Engine::SetTimeScale(0);
    Run(1);
    EXPECT_EQ(probe.FixedSteps, 180);
}

TEST_F(SceneTest, SequencesRunTheirStepsInOrderAndLoop)
{
    Probe& probe = NewProbe();
    Node& node = probe.GetNode();
    int calls = 0, completions = 0;
    // One lap lasts 1 + 0.5 + 0.5 = 2 seconds. At 0.5 the scale is half way from 1 to 3; at 1.75
    // it is half way from 3 to 0; at 4 both laps are over.
    Sequence(probe)
        .Then(TweenScale(probe, node, Vec3(3), 1).Ease(eEase::Linear))
        .With(TweenLocalPosition(probe, node, Vec3(8), 0.5f))
        .Wait(0.5f)
        .Call([&] { ++calls; })
        .Then(TweenScale(probe, node, Vec3(0), 0.5f).Ease(eEase::Linear))
        .Loops(2)
        .OnComplete([&] { ++completions; });

    Run(0.5);
    EXPECT_NEAR(node.LocalScale().x, 2, 1e-3);
    EXPECT_EQ(node.LocalPosition().x, 8);
    Run(1.25);
    EXPECT_NEAR(node.LocalScale().x, 1.5, 1e-3);
    Run(2.25);
    EXPECT_EQ(node.LocalScale().x, 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, YoyosAndShakesEndWhereTheyBegan)
{
    Probe& probe = NewProbe();
    Node& node = probe.GetNode();
    TweenScale(probe, node, Vec3(2), 0.25f).Loops(2, eLoop::Yoyo);
    // Without fading the shake does not die down towards its end, so it has to put the node back
    // itself.
    TweenShake(probe, node, 0.5f, {.FadesOut = false});
    Run(0.25);
    EXPECT_NEAR(node.LocalScale().x, 2, 1e-3);
    EXPECT_GT(glm::length(node.LocalPosition()), 0);
    Run(0.3);
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_LT(glm::length(node.LocalPosition()), 1e-4);
}

TEST(Curve, EasesBetweenKeysAndHoldsOutsideThem)
{
    Curve curve;
    ASSERT_TRUE(ParseField("1:10 2:20 3:0:InQuad", curve));
    // At 2.5 the ease written on the key ahead applies: InQuad of a half is a quarter, and 20 - 20
    // x 0.25 = 15.
    EXPECT_THAT((std::array{curve.Evaluate(0), curve.Evaluate(1.5f), curve.Evaluate(2.5f), curve.Evaluate(9)}),
                ElementsAre(10, 15, 15, 0));
    EXPECT_FALSE(ParseField("2:0 1:0", curve));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose)
{
    Node& turned = Build(R"(<Node position="1 0 0" rotation="0 90 0" scale="2"><Node position="0 0 1"/></Node>)");
    Node& child = turned.Child(0);
    // The child's (0, 0, 1) is doubled and turned onto x, giving 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5);

    const std::uint32_t version = child.PoseVersion();
    turned.SetLocalPosition(Vec3(0));
    EXPECT_NE(child.PoseVersion(), version);
    child.SetParent(nullptr, eKeep::WorldPose);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5);
    EXPECT_THROW(Node::Root().SetParent(&child), FatalError);
}

TEST_F(SceneTest, TemplatesTakeParametersSlotsAndOverrides)
{
    Node& node = Build(R"(
        <ProbeHolder>
          <Node template="Samples/Shelf" count="2">
            <Set target="_slot" size="7"/>
            <Probe name="_main" slot="top" size="3"/>
          </Node>
        </ProbeHolder>)");
    const ProbeHolder& holder = node.Get<ProbeHolder>();
    EXPECT_EQ(holder.Main->Size, 3) << "the holder's own file wins over a nearer namesake";
    EXPECT_EQ(holder.Main->GetNode().Parent()->Name(), "top");
    EXPECT_FALSE(holder.Extra);
    ASSERT_EQ(holder.Slots.size(), 2u);
    EXPECT_EQ(holder.Slots[0]->Size, 7);
    EXPECT_EQ(holder.Slots[1]->Size, 1);

    const Node& copy = node.Clone();
    // The copy's bindings must lead into the copy, not back to the original.
    EXPECT_TRUE(copy.Get<ProbeHolder>().Main->GetNode().IsWithin(copy));
}

TEST_F(SceneTest, TemplateFaultsNameFileLineAndNode)
{
    const std::pair<const char*, const char*> cases[]{
        {R"(<Probe name="p" size="big"/>)", "not a valid size"},
        {R"(<Probe name="p" sise="1"/>)", "nothing reads the attribute sise"},
        {R"(<Prode name="p"/>)", "no component class or piece Prode"},
        {R"(<ProbeHolder name="p"/>)", "no Probe named _main"},
        {R"(<Node name="p" style="nameless"/>)", "no style nameless"},
        {R"(<Node name="p" template="../settings"/>)", "was not found"},
    };
    for (const auto& [element, reason] : cases)
        EXPECT_THAT([&] { Build(fmt::format("<Node>\n{}</Node>", element)); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("Inline.xml:2"), HasSubstr("\"p\""), HasSubstr(reason))));
}

TEST_F(SceneTest, OnlyDeliveredAssetsResolve)
{
    EXPECT_TRUE(Resources::Load<Template>("Samples/Shelf"));
    const std::string absolute = Install::SourceFolder() / "tests/assets/Samples/Shelf";
    // The path with .. leads to the very template loaded above and is still refused.
    for (const std::string& path : {absolute, std::string("Samples/../Samples/Shelf"), std::string("Samples/None")})
        EXPECT_FALSE(Resources::Load<Template>(path)) << path;
}

TEST_F(SceneTest, AnAssetOfANodeDestroyedInTheFrameOfTheReleaseIsLetGo)
{
    Keeper& keeper = Build("<Keeper/>").Get<Keeper>();
    keeper.Kept = Resources::Require<Template>("Samples/Shelf");
    const std::weak_ptr<const Template> shelf = keeper.Kept;
    // The release is asked for while the destroyed keeper still holds the shelf, so it must look
    // for unused assets after the keeper is gone.
    keeper.GetNode().Destroy();
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(shelf.expired());
}

TEST_F(SceneTest, APreparedStageWaitsAndSparesWhatWasKept)
{
    Stage::Open("Samples/Shelf");
    const Ref<Node> first = Node::Root().FindNode("Shelf");
    const Ref<Node> kept = first->FindNode("top");
    Stage::Keep(*kept);
    Stage::Prepare("Samples/Shelf");
    Run(1);
    EXPECT_TRUE(Stage::IsPrepared() && first);

    Stage::Activate();
    Step();
    // The switch destroys the old stage but not the kept node, although that was part of it.
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept && Node::Root().FindNode("Shelf"));
    EXPECT_THAT(_log.Errors, IsEmpty());
}

} // namespace
} // namespace Velk
