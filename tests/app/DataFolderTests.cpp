#include "core/Messages.h"
#include "data/Models.h"
#include "driver/Driver.h"
#include "server/Backend.h"
#include "support/GameDataTest.h"
#include "support/SmallDisk.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <unistd.h>

namespace Velk::Mobile {
namespace {

using testing::HasSubstr;

// Plays in a data folder that outlives each run of the game, so that the files can be damaged in between.
class DataFolderTest : public testing::Test {
protected:
    void Launch(const Path& data)
    {
        _driver.reset();
        Drive::DriverOptions options;
        options.Parse("--lang en");
        options.Game.DataFolder = data;
        _driver.emplace(std::move(options));
    }

    void Play(std::string_view script) { _driver->RunScript(script, Install::SourceFolder() / "tests/scenarios/test"); }

    // A new player with some gold, back in the lobby.
    void Begin(const Path& data, int gold)
    {
        Launch(data);
        Play(fmt::format("include steps/first-lobby.steps\nset UserDB Gold {}\nrestart\ninclude steps/lobby.steps",
                         gold));
    }

    static int Gold() { return Models::User().GetWealth(eWealthID::Gold); }
    static int Diamonds() { return Models::User().GetWealth(eWealthID::Diamond); }
    static bool IsShown(std::string_view path) { return Drive::Driver::FindShown(path) != nullptr; }

    std::optional<Drive::Driver> _driver;
};

class DamagedPreferences : public DataFolderTest, public testing::WithParamInterface<std::string_view> {};

// The account is kept, the settings go back to their defaults, and the game says so only in its log.
TEST_P(DamagedPreferences, GiveTheDefaultsAndKeepTheAccount)
{
    const TemporaryFolder data;
    Begin(data.Get(), 1234);
    _driver.reset();
    const Path file = data / "preferences.json";
    const std::string stored = *ReadFile(file);
    const std::map<std::string_view, std::string> damaged{
        {"garbage", "\x01\xff{{\"\x80"},
        {"cut short", stored.substr(0, stored.size() / 2)},
        {"not an object", "[1, 2, 3]"},
        {"wrong values", R"({"GameSettingData": "{\"IsBGM\":", "ResolutionType": 99, "SkillUseMode": "x",
                            "NimbraRegion": "nowhere", "UserLoginType": 42, "NewUser": [1], "LobbyGuideValue": -7})"},
    };
    SaveFile(file, damaged.at(GetParam())).Require();

    std::vector<std::string> warnings;
    const Log::Listener listener([&](eLogLevel level, std::string_view text) {
        if (level >= eLogLevel::Warning)
            warnings.emplace_back(text);
    });
    Launch(data.Get());
    Play("allow-error preferences\nallow-error GameSettingData\nallow-error NimbraRegion\nallow-error nowhere");
    ASSERT_TRUE(_driver->RunUntil([] { return IsShown("AdvertSettingPopup") || IsShown("LobbyMainUI"); }));
    Play("if-shown AdvertSettingPopup tap AdvertSettingPopup/_agreeBtn\nwait 0.2\n"
         "if-shown ConsentForm tap ConsentForm/_acceptBtn\ninclude steps/lobby.steps");
    EXPECT_EQ(Gold(), 1234);
    EXPECT_LE(warnings.size(), 2u) << fmt::format("{}", fmt::join(warnings, "\n"));
    Play("tap _gameSettingBtn\nuntil GameSettingPopup\ntap _midiumTgl\ntap GameSettingPopup/_closeBtn\nrestart");
    Play("include steps/lobby.steps");
    EXPECT_EQ(Engine::TargetFrameRate(), 45);
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedPreferences,
                         testing::Values("garbage", "cut short", "not an object", "wrong values"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

// The title says what is wrong, and the player's store is neither written, nor moved, nor made again.
TEST_F(DataFolderTest, ADamagedStoreIsNamedAtTheTitleAndLeftAsItIs)
{
    const TemporaryFolder data;
    Begin(data.Get(), 1234);
    _driver.reset();
    const Path file = data / "server" / Server::Backend::StoreName(Protocol::eProject::Release);
    std::string bytes = *ReadFile(file);
    std::fill_n(bytes.begin() + 4096, 4096, '\xde');
    SaveFile(file, bytes).Require();

    Launch(data.Get());
    const Inbox<ShowAlertMsg> alerts;
    Play("allow-error \"is damaged\"\nuntil AlertPopup\nwait 3");
    ASSERT_FALSE(alerts.Records.empty());
    EXPECT_THAT(alerts.Records[0].Info, HasSubstr("the store is damaged"));
    EXPECT_FALSE(IsShown("LoadingPopup"));
    EXPECT_EQ(*ReadFile(file), bytes);
    const Result<std::string> journal = ReadFile(file.string() + "-wal");
    EXPECT_TRUE(!journal || journal->empty());
}

// Each write fails whole and says why; once there is room again, the account is as it was and the same purchase works.
TEST_F(DataFolderTest, OnAFullDiskAPurchaseFailsWholeAndTheTitleSaysWhy)
{
    const SmallDisk disk;
    ASSERT_TRUE(disk.Refusal().empty()) << disk.Refusal();
    const Path data = disk / "data";
    Begin(data, 0);
    Play("set UserDB Diamond 100\nrestart\ninclude steps/lobby.steps\ntap LobbyBottomUI/Store");
    const std::string buy = "tap _goldTabTg\ntap shop_gold_1000/_labelBtn\ntap PurchaseCheckPopup/_purchaseBtn";

    ASSERT_TRUE(disk.Fill("filler"));
    const Inbox<ShowAlertMsg> alerts;
    Play("allow-error \"The store failed\"\nallow-error \"No space\"\nallow-error Failed:");
    Play(buy);
    ASSERT_TRUE(_driver->RunUntil([] { return !IsShown("LoadingPopup"); }));
    Play("wait 1");
    ASSERT_FALSE(alerts.Records.empty());
    EXPECT_EQ(alerts.Records.back().AlertID, eAlertID::PurchaseFailed);
    EXPECT_EQ(std::pair(Gold(), Diamonds()), std::pair(0, 100));

    // Quitting gave back the room of the store's journal, which a new launch would have again.
    _driver->Restart();
    ASSERT_TRUE(disk.Fill("more filler"));
    const Inbox<ShowAlertMsg> titleAlerts;
    Play("until AlertPopup");
    ASSERT_FALSE(titleAlerts.Records.empty());
    EXPECT_THAT(titleAlerts.Records.back().Info, HasSubstr("the disk is full"));
    EXPECT_FALSE(IsShown("LoadingPopup"));

    disk.Free("filler");
    disk.Free("more filler");
    Play("restart\ninclude steps/lobby.steps");
    EXPECT_EQ(std::pair(Gold(), Diamonds()), std::pair(0, 100));
    Play("tap LobbyBottomUI/Store");
    Play(buy);
    Play("until-gone LoadingPopup\nwait 1");
    EXPECT_EQ(std::pair(Gold(), Diamonds()), std::pair(1000, 50));
}

// The driver plays in English unless told otherwise, and its help says so; the game follows the locale.
TEST(Help, TheLanguageOptionNamesItsTrueDefault)
{
    CLI::App driver;
    Drive::DriverOptions().AddTo(driver);
    EXPECT_THAT(driver.help(), HasSubstr("The language (default: en)"));
    CLI::App game;
    LaunchOptions().AddTo(game);
    EXPECT_THAT(game.help(), HasSubstr("The language (default: the locale's)"));
}

} // namespace
} // namespace Velk::Mobile
