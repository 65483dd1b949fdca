/*
 * Checks the device layer: stored preferences, frame pacing, screen rotation, key input and
 * opening addresses. The tests call the static interfaces directly, and use Restart or Step where
 * a change shows only after a new start or in the next frame.
 */
#include "engine/device/Device.h"
#include "engine/device/FramePacer.h"
#include "engine/device/Input.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, PreferencesSurviveARestartAndADamagedFileIsSetAside)
{
    Preferences::SetInt("volume", 0);
    Preferences::SetText("name", "벨크");
    Restart();
    // The fallback of 5 differs from the stored 0, so a zero that was taken for a missing value
    // would show.
    EXPECT_EQ(Preferences::GetInt("volume", 5), 0);
    EXPECT_EQ(Preferences::GetText("name"), "벨크");
    EXPECT_FALSE(Preferences::Has("other"));

    WriteFile(_dataFolder / "preferences.json", "{\"volume\":").Require();
    Restart();
    EXPECT_FALSE(Preferences::Has("volume"));
    EXPECT_EQ(*ReadFile(_dataFolder / "preferences.json.damaged"), "{\"volume\":");
    EXPECT_EQ(_log.Errors.size(), 1u);
}

TEST_F(DeviceTest, ABackgroundLoadBringsOneFrameForward)
{
    Engine::SetTargetFrameRate(30);
    Resources::LoadInBackground<Template>("Samples/Shelf", [](std::shared_ptr<Template>) {});
    // While the load is pending, the next frame is wanted sooner than the set 30 a second; one
    // step later the pace is back to normal.
    EXPECT_GT(FramePacer::NextFrameRate(), 60);
    Step();
    EXPECT_EQ(FramePacer::NextFrameRate(), 30);
}

TEST_F(DeviceTest, TheScreenTurnsOnlyWhileRotationIsAllowed)
{
    Screen& screen = Engine::Get<Screen>();
    // Plays the part of the window system by granting the window size that the screen asks for,
    // since the new orientation takes hold only with it.
    const auto sizeOnceSettled = [&screen] {
        screen.SetWindowSize(screen.WantedWindowSize());
        return Screen::Size();
    };
    screen.SetWindowSize({540, 1200});
    screen.TurnDevice();
    EXPECT_EQ(sizeOnceSettled(), Vec2(1080, 2400));
    Screen::AllowRotation(true);
    EXPECT_EQ(sizeOnceSettled(), Vec2(2400, 1080));
    Screen::AllowRotation(false);
    EXPECT_EQ(sizeOnceSettled(), Vec2(1080, 2400));

    screen.SetWindowSize({1920, 960});
    EXPECT_EQ(sizeOnceSettled(), Vec2(1080, 1920));
    // The middle of the 1920x960 window must land on the middle of the 1080x1920 screen.
    EXPECT_EQ(screen.FromWindow({960, 480}), Vec2(540, 960));
}

TEST_F(DeviceTest, AKeyTappedWithinOneFrameIsStillSeen)
{
    // Both events arrive before the step, so the key is already up when the frame looks. The press
    // must still be reported, for that one frame.
    Input::Push(KeyEvent{eKey::Escape, true});
    Input::Push(KeyEvent{eKey::Escape, false});
    Step();
    EXPECT_TRUE(Input::WasBackPressed());
    EXPECT_FALSE(Input::IsHeld(eKey::Escape));
    Step();
    EXPECT_FALSE(Input::WasBackPressed());
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesOpen)
{
    EXPECT_TRUE(Device::OpenAddress("https://example.org/?a=1;b"));
    EXPECT_TRUE(Device::OpenAddress("mailto:help@example.org"));
    // Refused are an empty address, another scheme, something that reads as a command option, and
    // a web address with a line break in it.
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://a\nb"})
        EXPECT_FALSE(Device::OpenAddress(address)) << address;
}

} // namespace
} // namespace Velk
