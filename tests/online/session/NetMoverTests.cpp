/*
 * Walks a networked character by its owner, then by its copy's device before and after the owner
 * leaves, to show that its moves count only on the device with authority.
 */
#include "online/session/NetMover.h"
#include "online/session/SessionTest.h"

namespace Velk::Online {

TEST_F(SessionTest, AMoverIsSimulatedByWhoeverOwnsIt)
{
    Build(R"(<BoxCollider position="9 0 0" size="1 4 20"/>)");
    const std::vector<Device> devices = Gather(2);
    Node& own = devices[0].Spawn("Walker", "Walker").GetNode();
    // Both devices share one physics world here, in which the twins must not be solid at once.
    own.Get<Collider>().SetEnabled(false);
    Settle();
    Node& copy = devices[1].Find("Walker")->GetNode();
    copy.Get<Collider>().SetEnabled(false);
    own.Get<Collider>().SetEnabled(true);

    const auto walk = [&](Node& walker, Vec3 direction, int ticks) {
        for (; ticks > 0; --ticks) {
            walker.Get<NetMover>().Move(direction);
            Step();
        }
    };
    walk(copy, Axis::Forward, 10);
    EXPECT_EQ(copy.Position(), Vec3(0));
    EXPECT_TRUE(copy.Get<Rigidbody>().IsKinematic());

    // A direction of length 0.3 still gives the full 5 units per second.
    walk(own, {0.3f, 0, 0}, 60);
    EXPECT_NEAR(own.Get<Rigidbody>().Velocity().x, 5, 0.01f);
    walk(own, Axis::Right, 90);
    // The box's near face is at 9 - 0.5 = 8.5, and the walker stops half a unit before it.
    EXPECT_NEAR(copy.Position().x, 8, 0.05f);
    EXPECT_LT(AngleBetween(copy.Forward(), Axis::Right), 1);

    // With its owner gone the walker passes to device 1, whose moves now count.
    devices[0].Runner->Shutdown(eShutdownReason::GameClosed);
    Settle();
    walk(copy, -Axis::Right, 60);
    walk(copy, Vec3(0), 30);
    EXPECT_LT(copy.Position().x, 5);
    EXPECT_EQ(copy.Get<Rigidbody>().Velocity(), Vec3(0));
}

} // namespace Velk::Online
