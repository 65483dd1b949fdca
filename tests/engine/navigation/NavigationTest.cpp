/*
 * Checks walking and sight on a small baked level. Each test starts with the yard already baked,
 * adds agents, obstacles or fog units from XML, and steps the engine while it watches positions.
 * Agents find their way over the surface's current mesh, so a test that adds obstacles has to bake
 * again before it relies on them. Expected distances follow from the level's measures, the agents'
 * speed and 60 steps a second.
 */
#include "engine/navigation/FogOfWar.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

// A yard with a thin wall across its middle, a solid keep in one corner and an island beyond its edge.
class NavigationTest : public EngineTest {
protected:
    // The surface is built by its member initializer, which runs before this body, so the bake
    // finds all the colliders in place.
    NavigationTest() { _surface.Bake().Require(); }

    static NavAgent& AddAgent(Vec3 position)
    {
        Node& node = Build(R"(<NavAgent speed="3" acceleration="100"/>)");
        node.SetPosition(position);
        return node.Get<NavAgent>();
    }

    static float DistanceOf(const NavAgent& agent, Vec3 point)
    {
        return glm::distance(agent.GetNode().Position(), point);
    }

    NavSurface& _surface = Build(R"(
        <NavSurface>
          <BoxCollider layer="Ground" size="30 1 30" center="0 -0.5 0"/>
          <CylinderCollider layer="Ground" position="22 -0.5 0" radius="3" height="1"/>
          <BoxCollider layer="Level" position="0 1 0" size="12 2 0.1"/>
          <BoxCollider layer="Level" position="-10 2 10" size="6 4 6"/>
          <SphereCollider trigger="true" position="0 0 -5" radius="3"/>
        </NavSurface>)")
                               .Get<NavSurface>();
};

TEST_F(NavigationTest, TheMeshCoversOpenFloorOnly)
{
    const NavMesh& mesh = *_surface.Mesh();
    // The first point is the centre of the trigger sphere, so this also shows that triggers cut no
    // hole into the mesh.
    EXPECT_TRUE(mesh.Connects({0, 0, -5}, {0, 0, 5}));
    EXPECT_TRUE(mesh.Connects({21, 0, 0}, {23, 0, 0}));
    EXPECT_FALSE(mesh.Connects({0, 0, -5}, {22, 0, 0}));
    // The point is the middle of the keep. Its roof is just 2 above and thus within the search
    // distance of 3, so the roof must not count as floor either.
    EXPECT_FALSE(mesh.NearestPoint({-10, 2, 10}, 3));
    EXPECT_FALSE(Build("<NavSurface/>").Get<NavSurface>().Bake());
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallAtItsSpeedAndComesToRest)
{
    NavAgent& agent = AddAgent({1, 0, -4});
    const Vec3 goal(1, 0, 4);
    float walked = 0;
    int steps = 0;
    for (; DistanceOf(agent, goal) > 0.01f && steps < 600; ++steps) {
        const Vec3 before = agent.GetNode().Position();
        // The goal is set anew on each step, as a chasing caller would do, and that must not slow
        // the agent down.
        agent.SetDestination(goal);
        Step();
        walked += DistanceOf(agent, before);
    }
    // The wall ends at x 6. Passing it with about half a unit to spare makes two legs of some 6.8
    // each, close to 14 in all, where the straight line would be 8.
    EXPECT_NEAR(walked, 14, 1);
    EXPECT_NEAR(walked / steps * 60, 3, 0.15f);
    Run(1);
    EXPECT_LT(DistanceOf(agent, goal), 0.01f);
    // The last leg leads back from the wall's end at x 6 to x 1, so the agent must still face that
    // way after it has come to rest.
    EXPECT_LT(agent.GetNode().Forward().x, -0.5f);
}

TEST_F(NavigationTest, AnAgentFollowsAMovingGoalAndGetsCloseToAnUnreachableOne)
{
    NavAgent& agent = AddAgent({0, 0, -8});
    // The goal moves 0.04 a step, or 2.4 a second, which an agent at speed 3 can keep up with. On
    // its way it passes straight through the wall.
    for (float z = -6; z < 6; z += 0.04f) {
        agent.SetDestination({2, 0, z});
        Step();
    }
    EXPECT_TRUE(RunUntil([&] { return DistanceOf(agent, {2, 0, 6}) < 0.2f; }));
    agent.SetDestination({22, 0, 0});
    // The yard ends at x 15, so beyond 14 the agent is about as near to the island as it can get.
    EXPECT_TRUE(RunUntil([&] { return agent.GetNode().Position().x > 14; }));
}

TEST_F(NavigationTest, StoppingWarpingAndLosingTheMesh)
{
    NavAgent& agent = AddAgent({0, 0, -8});
    agent.SetDestination({12, 0, -8});
    Run(1);
    agent.SetStopped(true);
    Run(1);
    EXPECT_LT(DistanceOf(agent, {3, 0, -8}), 0.1f);
    agent.SetStopped(false);
    Run(1);
    EXPECT_LT(DistanceOf(agent, {6, 0, -8}), 0.1f);

    agent.Warp({0, 0, 8});
    // A warp must also drop the old destination, or the agent would set off again towards x 12
    // during this second.
    Run(1);
    EXPECT_LT(DistanceOf(agent, {0, 0, 8}), 0.01f);

    agent.SetDestination({3, 0, 8});
    _surface.Clear();
    // Without a mesh the agent stands still but keeps its destination. After the new bake it walks
    // on by itself, with no second SetDestination.
    Run(2);
    EXPECT_LT(DistanceOf(agent, {0, 0, 8}), 0.01f);
    ASSERT_TRUE(_surface.Bake());
    Run(2);
    EXPECT_LT(DistanceOf(agent, {3, 0, 8}), 0.01f);
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther)
{
    NavAgent& west = AddAgent({-6, 0, -8});
    NavAgent& east = AddAgent({6, 0, -8});
    west.SetDestination(east.GetNode().Position());
    east.SetDestination(west.GetNode().Position());
    // The 12 units take 4 seconds at speed 3, which leaves one second for stepping aside.
    for (int step = 0; step < 5 * 60; ++step) {
        Step();
        ASSERT_GT(DistanceOf(west, east.GetNode().Position()), 0.9f);
    }
    EXPECT_LT(DistanceOf(west, {6, 0, -8}), 0.1f);
    EXPECT_LT(DistanceOf(east, {-6, 0, -8}), 0.1f);
}

TEST_F(NavigationTest, ACrowdWithSolidBodiesGetsThroughClutter)
{
    // A fixed seed gives the same clutter and the same errands on each run, so a failure can be
    // repeated.
    Random random(55);
    const auto anywhere = [&random] { return Vec3{random.Range(-14.0f, 14.0f), 0, random.Range(-14.0f, 14.0f)}; };
    for (int index = 0; index < 40; ++index) {
        Build(index % 2 == 0 ? R"(<BoxCollider layer="Level" size="2.5 4 0.8"/>)"
                             : R"(<CylinderCollider layer="Prop"/>)",
              &_surface.GetNode())
            .SetPose(anywhere(), FromYaw(22.5f * index));
    }
    ASSERT_TRUE(_surface.Bake());
    const NavMesh& mesh = *_surface.Mesh();
    // Random clutter can close off pockets of floor. Taking only points that connect to this hub
    // makes every start and goal reachable from each other.
    const Vec3 hub = mesh.NearestPoint({0, 0, -8}, 5).value();
    const auto reachable = [&] {
        std::optional<Vec3> point;
        while (!point || !mesh.Connects(hub, *point))
            point = mesh.NearestPoint(anywhere(), 1);
        return Flattened(*point);
    };

    struct Errand {
        NavAgent* Agent;
        Vec3 Goal;
        int StepsTaken = 0;
    };
    std::vector<Errand> errands;
    for (int index = 0; index < 12; ++index) {
        Node& node =
            Build(R"(<NavAgent component="Rigidbody CapsuleCollider" center="0 1 0" speed="2.3" acceleration="100"/>)");
        node.SetPosition(reachable());
        errands.push_back({&node.Get<NavAgent>(), reachable()});
    }
    for (int step = 0; step < 120 * 60; ++step) {
        for (Errand& errand : errands) {
            if (DistanceOf(*errand.Agent, errand.Goal) < 1)
                errand = {errand.Agent, reachable()};
            errand.Agent->SetDestination(errand.Goal);
            ASSERT_LT(++errand.StepsTaken, 45 * 60);
            ASSERT_NEAR(errand.Agent->GetNode().Position().y, 0, 0.05f);
        }
        Step();
    }
}

TEST_F(NavigationTest, FogLiftsWhereASidesUnitsCanSee)
{
    EXPECT_EQ(FogOfWar::Current(), nullptr);
    Build(R"(<FogOfWar size="30"/>)");
    Build(R"(<FogUnit position="0 0 -4" sight="10" sightAngle="180" innerSight="2"/>)");
    Build(R"(<FogUnit position="0 0 4" team="1"/>)");
    FogOfWar& fog = *FogOfWar::Current();

    // 0 is seen and 255 is fogged. The first unit looks along positive z from z -4: the points are
    // in the open ahead, behind the wall, to the side at about 7, beyond the sight of 10, behind
    // but within the inner 2, and behind by 5.
    const std::pair<Vec3, int> cases[] = {
        {{0, 0, -1}, 0}, {{0, 0, 2}, 255}, {{7, 0, -3}, 0}, {{11, 0, -3}, 255}, {{0, 0, -5}, 0}, {{0, 0, -9}, 255},
    };
    const FogGrid& grid = fog.Grid();
    for (const auto& [position, value] : cases) {
        const IVec2 cell((Vec2(position.x, position.z) - grid.Origin) / grid.CellSize);
        EXPECT_EQ(fog.ValueAt(0, position), value) << position.x << ", " << position.z;
        EXPECT_EQ(grid.Values[cell.y * grid.Cells + cell.x], value) << position.x << ", " << position.z;
    }
    // Sight has a soft edge, so values between the two extremes occur there.
    EXPECT_NEAR(fog.ValueAt(0, {9.25f, 0, -4}), 127, 2);
    // Team 1 has a map of its own: the point is hidden from team 0 by the wall but seen by the
    // unit on this side.
    EXPECT_EQ(fog.ValueAt(1, {0, 0, 2}), 0);
}

} // namespace
} // namespace Velk
