#include "base/Install.h"
#include "bench/Benchmark.h"
#include "driver/Driver.h"

#include <ctime>

namespace Velk::Bench {
namespace {

// A screen of the lobby: the taps that show it from the uncovered main panel, the popup that they open if any, and
// the panel that they leave open.
struct LobbyScreen {
    std::string_view Name;
    std::string_view Open;
    std::string_view Popup;
    bool LeavesPanel = false;
};

constexpr LobbyScreen Screens[]{
    {"main panel", ""},
    {"heroes panel", "tap LobbyBottomUI/Character", "", true},
    {"bag panel", "tap LobbyBottomUI/Inventory", "", true},
    {"store panel", "tap LobbyBottomUI/Store", "", true},
    {"blacksmith panel", "tap LobbyBottomUI/Blacksmith", "", true},
    {"mode choice", "tap _selectModeBtn", "SelectGameModePopup"},
    {"region choice", "tap _regionBtn", "SelectRegionPopup"},
    {"ranking", "rivals 100\ntap _rankingBtn", "RankingPopup"},
    {"quests", "tap _questBtn", "QuestPopup"},
    {"mailbox", "tap _postBtn", "PostPopup"},
    {"attendance", "tap _attendanceBtn", "AttendancePopup"},
    {"battle pass", "tap _battlpassBtn", "BattlePassPopup"},
    {"guide", "tap _guideBtn", "GuidePopup"},
    {"more games", "tap _moregameBtn", "_moregame/_popup"},
    {"settings", "tap _gameSettingBtn", "GameSettingPopup"},
    {"profile", "tap _profileBtn", "UserProfilePopup"},
    {"stamina purchase", "tap _staminaBtn", "PurchaseStaminaPopup"},
    {"skins", "tap LobbyBottomUI/Character\ntap _skinBtn", "CharacterSkinPopup", true},
    {"skill choice", "tap LobbyBottomUI/Character\ntap _swipeSkillBtn", "SelectSkillPopup", true},
    {"matching", "tap _gameStartBtn", "MatchingPopup"},
};

std::string CloseScript(const LobbyScreen& screen)
{
    std::string script;
    if (!screen.Popup.empty())
        script += fmt::format("tap {0}/_closeBtn\nuntil-gone {0}\nwait 1.1\n", screen.Popup);
    if (screen.LeavesPanel)
        script += "tap LobbyBottomUI/Main\n";
    return script;
}

// Every panel and popup of the lobby, drawn at 540 x 960, once it has settled. Most of a frame's work is the software
// renderer's, spread over its threads, so the frame's length depends on how many cores are free.
VELK_BENCHMARK("lobby-panels")
{
    Drive::Driver driver({.DrawsEveryFrame = true});
    driver.Include(Install::SourceFolder() / "tests/scenarios/steps/first-lobby.steps");
    for (const LobbyScreen& screen : Screens) {
        driver.RunScript(
            fmt::format("{}\n{}", screen.Open, screen.Popup.empty() ? "" : "until " + std::string(screen.Popup)),
            screen.Name);
        driver.Wait(1);
        driver.Stats().TakeReport();
        const std::clock_t before = std::clock();
        driver.Wait(3);
        const double allThreads = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        const Json stats = driver.Stats().TakeReport();
        Report(fmt::format("lobby, {}: frame on all threads", screen.Name), allThreads / stats["frames"].get<double>(),
               "ms");
        Report(fmt::format("lobby, {}: frame p50", screen.Name), stats["frame_ms_p50"], "ms");
        Report(fmt::format("lobby, {}: frame p99", screen.Name), stats["frame_ms_p99"], "ms", Goal::AtMost(16.7));
        driver.RunScript(CloseScript(screen), screen.Name);
    }
}

// The reward moments of the lobby drawn at 540 x 960, each from its first frame to its last: ten chests bought at once
// open and throw out what came of them, and a weapon is upgraded. The player looks the store over before buying.
VELK_BENCHMARK("lobby-cutscenes")
{
    Drive::Driver driver({.DrawsEveryFrame = true});
    const Path steps = Install::SourceFolder() / "tests/scenarios/steps";
    driver.Include(steps / "first-lobby.steps");
    driver.Include(steps / "rich-account.steps");
    driver.RunScript("set UserDB InventorySlotCount 100\nrestart", "room for ten");
    driver.Include(steps / "lobby.steps");

    // Until the awaited view shows, each frame's count is dropped, so that the count begins with its first frame.
    std::string_view awaited;
    driver.WatchFrames([&] {
        if (awaited.empty())
            return;
        if (Drive::Driver::FindShown(awaited))
            awaited = {};
        else
            driver.Stats().TakeReport();
    });
    // Every frame that shows the view, from the first, until it goes or for so many seconds.
    const auto measure = [&](std::string_view name, std::string_view start, std::string_view view, double seconds) {
        const auto isShown = [view] { return Drive::Driver::FindShown(view) != nullptr; };
        awaited = view;
        driver.RunScript(start, name);
        if (!driver.RunUntil(isShown))
            Fatal("{}: {} never showed", name, view);
        Json stats;
        driver.RunUntil(
            [&] {
                if (!isShown())
                    return true;
                stats = driver.Stats().Report();
                return false;
            },
            seconds);
        Report(fmt::format("{}: frame p50", name), stats["frame_ms_p50"], "ms");
        Report(fmt::format("{}: frame p99", name), stats["frame_ms_p99"], "ms", Goal::AtMost(16.7));
        Report(fmt::format("{}: pages of pictures opened", name), stats["pages_opened"], "");
    };
    measure("chest of ten draws",
            "tap LobbyBottomUI/Store\nwait 2\ntap shop_etc_upscale_weaponbox_10/_labelBtn\n"
            "tap PurchaseCheckPopup/_purchaseBtn",
            "_boxDirection", 10);
    driver.RunScript("until StoreOpenBoxItemListPopup/_closeBtn\nwait 1\ntap StoreOpenBoxItemListPopup/_closeBtn\n"
                     "until-gone StoreOpenBoxItemListPopup\ntap LobbyBottomUI/Inventory\nwait 0.5\n"
                     "tap _weaponItemTabTg\ntap _inventoryView/ItemSlot[0]\nwait 0.5\n"
                     "tap InventoryItemInfoPopup/_reinforceBtn\nwait 0.5",
                     "to the upgrade");
    // It waits for the player's OK once it has settled.
    measure("upgrade", "tap ItemReinforcePopup/_reinforceBtn", "_directionView", 1.5);
}

} // namespace
} // namespace Velk::Bench
