/*
 * Checks that an Animator raises its events and poses its Model as its graph demands, using hero
 * graphs and models built from XML. The tests drive it through parameters and triggers, advance
 * the engine by fixed steps, and read back event counts, states and joint matrices.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

class AnimatorTest : public EngineTest {
protected:
    static Animator& AddHero(std::string_view name)
    {
        const std::string xml =
            fmt::format(R"(<Animator graph="Animators/{0}"><Model source="Models/Heroes/{0}"/></Animator>)", name);
        return Build(xml).Get<Animator>();
    }
};

TEST_F(AnimatorTest, EventsComeAlikeAtAnyFrameRateWhileTheModelIsHidden)
{
    for (const int framesPerSecond : {10, 60, 144}) {
        Animator& animator = AddHero("Ridav");
        animator.GetNode().Child(0).SetActive(false);
        int shots = 0;
        animator.Listen("OnShoot", &animator, [&shots] { ++shots; });
        animator.SetInteger("State", 2);
        animator.SetTrigger("OnAtk");
        // A pace equal to the clip's length makes one lap last a second. At speed 2.8 the second
        // played below covers 2.8 laps, which is why the normalized time ends near 0.8.
        animator.SetFloat("AtkAnimSpd", animator.ClipLength("Ridav_Atk"));
        animator.SetSpeed(2.8f);
        for (int frame = 0; frame < framesPerSecond; ++frame)
            Step(1.0 / framesPerSecond);
        EXPECT_EQ(shots, 15);
        EXPECT_TRUE(animator.IsInState("Attack_1"));
        EXPECT_NEAR(animator.NormalizedTime(), 0.8f, 0.05f);
        animator.GetNode().Destroy();
    }
}

TEST_F(AnimatorTest, ItPosesItsModelAndStartsAfreshAfterAnEventHidIt)
{
    Animator& animator = AddHero("Rurur");
    Node& node = animator.GetNode();
    const Pose& pose = node.Child(0).Get<Model>().GetPose();
    const std::size_t lastJoint = node.Child(0).Get<Model>().Data().Joints.size() - 1;
    Step();
    // This has to be a copy, since `pose` is a reference that follows the model.
    const Mat4 standing = pose.JointMatrix(lastJoint);

    animator.Listen("OnDieAnimEnd", &animator, [&node] { node.SetActive(false); });
    animator.SetTrigger("OnDie");
    ASSERT_TRUE(RunUntil([&node] { return !node.IsActive(); }));
    EXPECT_NE(pose.JointMatrix(lastJoint), standing);
    node.SetActive(true);
    // One step preceded the first reading too, so the two matrices can be compared exactly.
    Step();
    EXPECT_EQ(pose.JointMatrix(lastJoint), standing);
}

} // namespace
} // namespace Velk
