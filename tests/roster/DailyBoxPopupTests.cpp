/*
 * Opens the daily box popup in English and in Korean, gives it a picture and checks its texts,
 * then taps its buttons and checks that the wallet is unchanged. Each language gets a restart of
 * the game, after which the popup is loaded and entered anew.
 */
#include "core/atlas/AtlasManager.h"
#include "core/registries/PopupManager.h"
#include "data/Models.h"
#include "roster/boxes/DailyBoxPopup.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

class DailyBoxPopupTest : public GameTest {
protected:
    DailyBoxPopupTest() { Play("include steps/first-lobby.steps"); }
};

TEST_F(DailyBoxPopupTest, ShowsTheBoxItIsGivenInBothLanguagesAndGivesNothingAway)
{
    for (const auto& [language, title, claim] :
         {std::tuple("en", "Wooden Chest", "Free"), std::tuple("ko", "나무 상자", "무료")}) {
        SCOPED_TRACE(language);
        Play(fmt::format("restart --lang {}\ninclude steps/lobby.steps", language));
        // No owner lists this popup, so it has no place of its own among the others.
        Play("allow-error \"DailyBoxPopup has no place in the draw order\"");
        bool isLoaded = false;
        PopupManager::LoadAsyncPopup("DailyBoxPopup", [&] { isLoaded = true; });
        // Loading finishes in a later frame, so the game has to be run until the callback sets the
        // flag.
        ASSERT_TRUE(_driver.RunUntil([&] { return isLoaded; }));
        PopupManager::EnterPopup<DailyBoxPopup>();
        Play("until DailyBoxPopup/_freeRewardBtn");

        const SpritePtr box = AtlasManager::GetSprite(eAtlasID::UIs, "img_etc_freebox");
        // Without this, a missing sprite would compare equal to an empty image further down and
        // the test would pass.
        ASSERT_NE(box, nullptr);
        Drive::Driver::FindShown("DailyBoxPopup")->Get<DailyBoxPopup>().SetDailyBoxImg(box);
        EXPECT_EQ(Drive::Driver::FindShown("DailyBoxPopup/_dailyBoxImg")->Get<Image>().GetSprite(), box);
        Play(fmt::format("expect DailyBoxPopup \"{}\"\nexpect DailyBoxPopup/_freeRewardBtn \"{}\"", title, claim));

        // Plain auto makes a copy, so later changes to the model cannot reach the amounts kept for
        // comparison.
        const auto wallet = Models::User().UserInventory().Wealthes;
        Play("tap DailyBoxPopup/_freeRewardBtn\ntap DailyBoxPopup/_closeBtn\nwait 0.5");
        // Neither tap may take the popup down: the reward button is still shown after both.
        EXPECT_TRUE(IsShown("DailyBoxPopup/_freeRewardBtn"));
        EXPECT_EQ(Models::User().UserInventory().Wealthes, wallet);
    }
}

} // namespace
} // namespace Velk::Mobile
