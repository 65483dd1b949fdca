/*
 * Plays scripted presses and drags on a joystick laid over the tutorial scene and checks which
 * gestures it reports. The two event handlers append to one string, which GesturesOf hands over
 * and empties after each script.
 */
#include "combat/input/NotifableJoyStick.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

class JoyStickTest : public GameTest {
protected:
    JoyStickTest() : GameTest("--scene TutorialGameScene")
    {
        _driver.Wait(2);
        auto& stick = Template::Parse(R"(
            <Canvas order="9"><NotifableJoyStick name="Stick" blocks="true">
              <Widget name="_background" size="300" anchor="center"><Widget name="_handle" size="100" anchor="center"/></Widget>
            </NotifableJoyStick></Canvas>)")
                          ->Instantiate()
                          .FindNode("Stick")
                          ->Get<NotifableJoyStick>();
        stick.PressDoubleTouch.Add([this] { _gestures += "double "; });
        stick.Swipe.Add([this] { _gestures += "swipe "; });
        _driver.Step();
    }

    std::string GesturesOf(const std::string& script)
    {
        // The closing wait keeps the last tap of one script from pairing with the first tap of the
        // next.
        Play(script + "\nwait 0.5");
        return std::exchange(_gestures, {});
    }

    std::string _gestures;
};

TEST_F(JoyStickTest, TellsGesturesFromSteering)
{
    const std::string tap = "press Stick\nrelease Stick\n";
    EXPECT_EQ(GesturesOf(tap), "");
    EXPECT_EQ(GesturesOf(tap + tap), "double ");
    // The third tap does not pair with the second, so three taps still make one double.
    EXPECT_EQ(GesturesOf(tap + tap + tap), "double ");
    EXPECT_EQ(GesturesOf(tap + "wait 0.2\n" + tap), "");
    // 120 in 0.1 seconds is a swipe; the same distance in 0.3 is too slow, and 30 in 0.1 is too
    // short.
    EXPECT_EQ(GesturesOf("drag Stick 120 0 0.1"), "swipe ");
    EXPECT_EQ(GesturesOf("drag Stick 120 0 0.3"), "");
    EXPECT_EQ(GesturesOf("drag Stick 30 0 0.1"), "");
}

} // namespace
} // namespace Velk::Mobile
