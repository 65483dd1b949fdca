/*
 * Holds the script commands for everyday play: waiting for nodes, closing notices, pressing keys,
 * steering the driver and keeping step with other drivers through files. Most of them pass their
 * arguments on to Driver. The waits go through RunUntil, so the game keeps running while a
 * condition is tested, and end in Fatal when the time is up.
 */
#include "core/registries/PopupManager.h"
#include "driver/Driver.h"
#include "engine/device/Input.h"
#include "engine/scene/Fields.h"

namespace Velk::Drive {
namespace {

eKey ParseKey(std::string_view name)
{
    eKey key{};
    if (name == "Esc")
        return eKey::Escape;
    // The word is tried as it stands and then with Digit in front, so "5" is found as Digit5.
    if (!ParseField(name, key) && !ParseField(fmt::format("Digit{}", name), key))
        Fatal("there is no key \"{}\"", name);
    return key;
}

} // namespace

VELK_COMMAND("until PATH [S]")
{
    if (!driver.RunUntil([&] { return Driver::FindShown(arguments[0]); }, arguments.Number(1, Driver::DefaultPatience)))
        Fatal("{} was never shown", arguments[0]);
}

VELK_COMMAND("until-gone PATH [S]")
{
    if (!driver.RunUntil([&] { return !Driver::FindShown(arguments[0]); },
                         arguments.Number(1, Driver::DefaultPatience)))
        Fatal("{} is still shown", arguments[0]);
}

// Closes the notices that a screen opened of itself, one after another in whatever order they come, as a player would;
// a celebration only once it can be closed.
VELK_COMMAND("close-notices")
{
    // These are paths to the buttons, not to the popups, so a popup whose button is still hidden
    // is waited for. A new kind of notice needs an entry here, or close-notices fails.
    static constexpr std::array closers{"TierDirectionPopup/_okBtn", "LaunchingRewardPopup/_getBtn",
                                        "PushAlertPopup/_yesBtn", "EventExpPopup/_closeBtn",
                                        "AttendancePopup/_closeBtn"};
    const auto shownCloser = [] {
        const auto* found = std::ranges::find_if(closers, [](const char* path) { return Driver::FindShown(path); });
        return found == closers.end() ? nullptr : *found;
    };
    for (int closed = 0; Mobile::PopupManager::HasNotices(); ++closed) {
        // Five closers allow ten rounds; if notices are left after those, they keep coming back.
        // The wait also ends when the notices go away by themselves, which is why shownCloser is
        // asked again below.
        if (closed == 2 * closers.size() ||
            !driver.RunUntil([&] { return shownCloser() || !Mobile::PopupManager::HasNotices(); }))
            Fatal("the notices do not come to an end");
        // Waiting until the button is gone keeps the next round from tapping the same popup while
        // it closes.
        if (const char* closer = shownCloser())
            driver.RunScript(fmt::format("tap {}\nuntil-gone {}", closer, closer));
    }
}

// For what comes up only on some days, such as the attendance card.
VELK_COMMAND("if-shown PATH COMMAND [ARGUMENT]...")
{
    // The words after the path are a whole command, which is looked up and checked only if the
    // path is shown.
    if (Driver::FindShown(arguments[0]))
        driver.Execute(arguments.Words().subspan(1));
}

VELK_COMMAND("wait S") { driver.Wait(arguments.Number(0)); }

VELK_COMMAND("key NAME [S]")
{
    // For "A+B", A goes down one frame before B, both stay down for S seconds, and both are
    // released in the same frame.
    const std::vector<std::string_view> chord = Split(arguments[0], '+');
    for (const std::string_view name : chord) {
        Input::Push(KeyEvent{.Key = ParseKey(name), .IsDown = true});
        driver.Step();
    }
    driver.Wait(arguments.Number(1, 0));
    for (const std::string_view name : chord)
        Input::Push(KeyEvent{.Key = ParseKey(name), .IsDown = false});
    driver.Step();
}

VELK_COMMAND("rotate") { driver.Rotate(); }
VELK_COMMAND("restart [OPTION]...") { driver.Restart(fmt::format("{}", fmt::join(arguments.Words(), " "))); }
VELK_COMMAND("screenshot FILE") { driver.Screenshot(arguments[0]); }
VELK_COMMAND("include FILE") { driver.Include(arguments[0]); }
VELK_COMMAND("allow-error TEXT") { driver.AllowError(arguments[0]); }
VELK_COMMAND("stats") { fmt::print("{}\n", ToJsonText(driver.Stats().TakeReport())); }

// These two keep several drivers in step.
VELK_COMMAND("signal FILE") { WriteFile(arguments[0], "").Require(); }

VELK_COMMAND("await FILE [S]")
{
    // The file's existence is the whole signal, and it is not removed here, so a name used a
    // second time is found at once.
    if (!driver.RunUntil([&] { return exists(Path(arguments[0])); }, arguments.Number(1, 120)))
        Fatal("nobody signalled {}", arguments[0]);
}

VELK_COMMAND("clock ISO-TIME")
{
    const std::optional<DateTime> time = DateTime::Parse(arguments[0]);
    if (!time)
        Fatal("\"{}\" is not a time such as 2025-03-05T09:00:00Z", arguments[0]);
    driver.SetClock(*time);
}

} // namespace Velk::Drive
