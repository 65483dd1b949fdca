/*
 * Signs a guest in through the engine's own backend and checks that two devices then meet in one
 * session.
 */
#include "online/Services.h"
#include "online/session/SessionTest.h"
#include "support/TestDevice.h"

namespace Velk::Online {

TEST_F(SessionTest, TheEmbeddedServicesAdmitASignedInPlayer)
{
    // With no finder set, the fixture's in-memory relay is out of play.
    Engine::Get<SessionSystem>().Finder = nullptr;
    BackendClient& backend = Engine::Get<Services>().Backend();
    backend.Start(ShippedKeys(), {});
    ASSERT_TRUE(backend.SignInAsGuest());

    const Device host = Create(Room(2));
    Settle();
    const Device guest = Join();
    Settle();
    EXPECT_EQ(host.Runner->Players().size(), 2u);
    EXPECT_TRUE(guest.Runner->IsInSession());
}

} // namespace Velk::Online
