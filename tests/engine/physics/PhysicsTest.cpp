/*
 * Drops, steers and shoots bodies in small scenes and compares where they end up, or what they
 * touched, with worked-out numbers. Each scene stands on a floor whose top is at y = 0. Heroes are
 * placed by their feet, since their capsule is centred one metre above the node, and the expected
 * distances rest on a radius of 0.5. Trigger reports gather in one list, so their order is checked
 * along with their number.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Build(R"(<BoxCollider name="Floor" layer="Ground" size="100 1 100" center="0 -0.5 0"/>)"); }

    static Rigidbody& AddHero(Vec3 position)
    {
        Node& node = Build(R"(<Rigidbody name="Hero" component="CapsuleCollider" layer="Player" center="0 1 0"/>)");
        node.SetPosition(position);
        return node.Get<Rigidbody>();
    }

    // Rewrites x and z before every step, as a wall would otherwise use them up, but passes y
    // through so that gravity keeps adding up. One second is 60 steps.
    void Steer(Rigidbody& body, Vec3 velocity, double seconds)
    {
        for (int step = 0; step < seconds * 60; ++step) {
            body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
            Step();
        }
    }

    void Watch(Node& node)
    {
        Collider& collider = node.Get<Collider>();
        collider.TriggerEntered.Add([this](Collider& other) { _seen.push_back("+" + other.GetNode().Name()); });
        collider.TriggerExited.Add([this](Collider& other) { _seen.push_back("-" + other.GetNode().Name()); });
    }

    std::vector<std::string> _seen;
};

MATCHER_P(IsNear, expected, testing::PrintToString(std::array{expected.x, expected.y, expected.z}))
{
    *result_listener << fmt::format("({} {} {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.03f;
}

TEST_F(PhysicsTest, ABodyFallsThenSlidesAlongAWallIntoACorner)
{
    Build(R"(<BoxCollider layer="Level" position="2 1 0" size="1 2 20"/>)");
    // Turned a quarter about y, its long side runs along x and its near face is at z = 7.5, which
    // stops the hero at z = 7. The first wall's face at x = 1.5 stops it at x = 1.
    Build(R"(<BoxCollider layer="Level" position="0 1 8" size="1 2 20" rotation="0 90 0"/>)");
    Rigidbody& hero = AddHero({0, 2, 0});
    Run(1);
    EXPECT_THAT(hero.GetNode().Position(), IsNear(Vec3(0)));
    // Blocked in x, the hero still covers its 3 metres in z: the wall takes only the part of the
    // velocity that points into it.
    Steer(hero, {3, 0, 3}, 1);
    EXPECT_THAT(hero.GetNode().Position(), IsNear(Vec3(1, 0, 3)));
    Steer(hero, {3, 0, 3}, 3);
    EXPECT_THAT(hero.GetNode().Position(), IsNear(Vec3(1, 0, 7)));
}

TEST_F(PhysicsTest, BodiesInsideSomethingAreSetFreeOnTheGround)
{
    Build(R"(<BoxCollider layer="Level" position="10 2 0" size="2 4 20"/>)");
    Build(R"(<CylinderCollider layer="Prop" position="-10 2 0" radius="1" height="4"/>)");
    // The wall spans x from 9 to 11, so the shorter way out is to the right: 11 + 0.5 = 11.5.
    Node& inWall = AddHero({10.5f, 0, 0}).GetNode();
    Node& inPillar = AddHero({-10, 0, 0.5f}).GetNode();
    // Two bodies at one spot have no direction to part along, yet must end two radii apart and
    // both on the floor.
    Node& first = AddHero({0, 0, 0}).GetNode();
    Node& second = AddHero({0, 0, 0}).GetNode();
    Run(1);
    EXPECT_THAT(inWall.Position(), IsNear(Vec3(11.5f, 0, 0)));
    EXPECT_NEAR(glm::distance(inPillar.Position(), Vec3(-10, 0, 0)), 1.5f, 0.03f);
    EXPECT_GT(glm::distance(first.Position(), second.Position()), 0.99f);
    EXPECT_NEAR(first.Position().y + second.Position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, KinematicAndSleepingBodiesStayPutAndBlock)
{
    Rigidbody& statue = AddHero({0, 0.5f, 3});
    statue.SetKinematic(true);
    statue.SetVelocity({5, 0, 0});
    Rigidbody& sleeper = AddHero({9, 3, 0});
    sleeper.SetVelocity({5, 0, 0});
    sleeper.Sleep();
    Rigidbody& runner = AddHero({0, 0, 0});
    Steer(runner, {0, 0, 3}, 2);
    EXPECT_THAT(statue.GetNode().Position(), IsNear(Vec3(0, 0.5f, 3)));
    EXPECT_THAT(sleeper.GetNode().Position(), IsNear(Vec3(9, 3, 0)));
    // Unblocked, the runner would reach z = 6; two radii short of the statue at z = 3 leaves it at
    // 2.
    EXPECT_THAT(runner.GetNode().Position(), IsNear(Vec3(0, 0, 2)));

    Physics::SetLayersMeet(eLayer::Player, eLayer::Player, false);
    // A new velocity wakes the sleeper, which then falls the 3 metres to the floor.
    sleeper.SetVelocity({0, -1, 0});
    Steer(runner, {0, 0, 3}, 1);
    EXPECT_THAT(runner.GetNode().Position(), IsNear(Vec3(0, 0, 5)));
    EXPECT_THAT(sleeper.GetNode().Position(), IsNear(Vec3(9, 0, 0)));
}

TEST_F(PhysicsTest, AShotMeetsAThinWallBeforeTheHeroBehindIt)
{
    Build(R"(<BoxCollider name="Wall" layer="Level" position="0 1 5" size="4 2 0.02"/>)");
    AddHero({0, 0, 5.6f});
    for (const std::string shape : {R"(SphereCollider" radius="0.03)", R"(BoxCollider" size="0.06)"}) {
        // At 1300 / 60 = 21.7 metres a second a shot covers 0.36 metres a step, far more than the
        // wall's 0.02. Starts 0.05 apart, over about one such step, vary where the steps fall
        // around the wall.
        for (float start = 0; start < 0.4f; start += 0.05f) {
            Node& shot =
                Build(R"(<Rigidbody layer="Shot" gravity="false" trigger="true" component=")" + shape + "\"/>");
            shot.SetPosition({0, 1, start});
            shot.Get<Rigidbody>().AddForce({0, 0, 1300});
            shot.Get<Collider>().TriggerEntered.Add([&shot](Collider&) { shot.Destroy(); });
            Watch(shot);
            Run(0.1);
            EXPECT_NEAR(shot.Get<Rigidbody>().Velocity().z, 1300.0f / 60, 0.001f);
            Run(0.3);
            ASSERT_THAT(std::exchange(_seen, {}), ElementsAre("+Wall"));
        }
    }
}

TEST_F(PhysicsTest, TriggersReportOtherBodiesAlsoWhenSwitchedOnAroundThem)
{
    Node& pad = Build(R"(<SphereCollider name="Pad" layer="Trigger" trigger="true" radius="1" active="false"/>)");
    Watch(pad);
    Rigidbody& hero = AddHero({0, 0, 0});
    Watch(Build(R"(<SphereCollider layer="Trigger" trigger="true" radius="3"/>)", &hero.GetNode()));
    Run(0.5);
    EXPECT_THAT(_seen, IsEmpty());

    pad.SetActive(true);
    Run(0.5);
    // Switching off reports no exit, but switching on again reports the hero inside a second time.
    pad.SetActive(false);
    pad.SetActive(true);
    Steer(hero, {3, 0, 0}, 1);
    EXPECT_THAT(_seen, ElementsAre("+Hero", "+Hero", "-Hero"));

    hero.SetKinematic(true);
    hero.GetNode().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(_seen.size(), 4u);
}

TEST_F(PhysicsTest, CastsFindTheNearestSurfaceOfEveryShape)
{
    // Distances from 5 metres before each shape. The sphere 0.6 off the line is met at 5 - sqrt(1
    // - 0.36) = 4.2 by the ray and at 5 - sqrt(2.25 - 0.36) = 3.625 by the cast sphere, whose 0.5
    // adds to the radius. The capsule's upper cap is centred 0.6 below the line and gives the same
    // figures.
    const struct {
        std::string_view Xml;
        float Ray;
        float Sphere;
    } cases[] = {
        {R"(<BoxCollider size="1" scale="2"/>)", 4, 3.5f},
        {R"(<BoxCollider size="2" rotation="0 45 0"/>)", 3.586f, 3.086f},
        {R"(<SphereCollider radius="1" center="0.6 0 0"/>)", 4.2f, 3.625f},
        {R"(<CapsuleCollider radius="1" height="4" center="0 -1.6 0"/>)", 4.2f, 3.625f},
        {R"(<CylinderCollider radius="1" height="4" center="0 -1.6 0"/>)", 4, 3.5f},
        {R"(<CylinderCollider radius="1" height="4" rotation="90 0 0"/>)", 3, 2.5f},
    };
    const Vec3 origin(0, 5, 0);
    Build(R"(<BoxCollider position="0 5 9"/>)");
    for (const auto& [xml, ray, sphere] : cases) {
        SCOPED_TRACE(xml);
        Node& node = Build(xml);
        node.SetPosition({0, 5, 5});
        EXPECT_NEAR(Physics::Raycast(origin, {0, 0, 3}, 20, eLayer::Default).value().Distance, ray, 0.01f);
        EXPECT_NEAR(Physics::SphereCast(origin, 0.5f, Axis::Forward, 20, eLayer::Default).value().Distance, sphere,
                    0.01f);
        EXPECT_FALSE(Physics::Raycast(origin, Axis::Forward, ray - 0.05f, eLayer::Default));
        EXPECT_FALSE(Physics::Raycast(origin, -Axis::Forward, 20, eLayer::Default));
        // No step runs between shapes, so a destroyed one must drop out of casts at once or the
        // next round could hit it.
        node.Destroy();
    }
}

TEST_F(PhysicsTest, QuestionsPassOverTriggersOtherLayersAndTheStartingCollider)
{
    // The chest lies inside this capsule, and a cast that begins inside a collider passes over it.
    Collider* self = &AddHero({0, 0, 0}).GetNode().Get<Collider>();
    Collider* other = &AddHero({0, 0, 6}).GetNode().Get<Collider>();
    Build(R"(<BoxCollider layer="Player" trigger="true" position="0 1 2"/>)");
    Build(R"(<BoxCollider layer="Prop" position="0 1 4"/>)");
    const Vec3 chest(0, 1, 0);
    EXPECT_EQ(Physics::Raycast(chest, Axis::Forward, 9, eLayer::Player).value().Target, other);
    EXPECT_EQ(Physics::SphereCast(chest, 0.2f, Axis::Forward, 9, eLayer::Player).value().Target, other);
    EXPECT_FALSE(Physics::Raycast(chest, Vec3(0), 9, LayerMask::All()));
    // The other hero's surface starts at 6 - 0.5 = 5.5, between the two radii.
    EXPECT_THAT(Physics::OverlapSphere(chest, 5.6f, eLayer::Player), ElementsAre(self, other));
    EXPECT_THAT(Physics::OverlapSphere(chest, 5.4f, eLayer::Player), ElementsAre(self));
}

} // namespace
} // namespace Velk
