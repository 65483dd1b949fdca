/*
 * Checks when the tutorial's cards and its guide accept a tap. The setup passes the advert and
 * consent popups of a first start until the first card is up. Each test then sends its own data
 * and counts the replies in an inbox.
 */
#include "core/Message.h"
#include "core/registries/PopupManager.h"
#include "engine/device/Input.h"
#include "engine/ui/Widget.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"
#include "tutorial/Messages.h"

class TutorialPopup;

namespace {

class TutorialCards : public GameTest {
protected:
    void SetUp() override
    {
        Play("until AdvertSettingPopup\ntap _agreeBtn\nuntil ConsentForm\ntap _acceptBtn\nuntil TutorialPopup\nwait "
             "1.5");
    }
};

TEST_F(TutorialCards, ACardIgnoresEarlyTapsAndSomeClearTheirChapterByClosing)
{
    // Closes the card left by the setup, so the next one opens with the data for CheckItem.
    PopupManager::ExitPopup<TutorialPopup>();
    Inbox<ClearChapterMsg> cleared;
    Message::Send(InitTutorialPopupMsg{.TutorialChapter = eTutorialChapter::CheckItem});
    PopupManager::EnterPopup<TutorialPopup>();

    // The first tap comes 0.5 s after opening and must change nothing; the same tap 1 s later
    // closes the card.
    Play("wait 0.5\ntap TutorialPopup/CheckItem\nwait 1");
    EXPECT_TRUE(IsShown("TutorialPopup"));
    Play("tap TutorialPopup/CheckItem\nwait 1");
    // Asserted, because the next line reads the first record.
    ASSERT_EQ(cleared.Records.size(), 1u);
    EXPECT_EQ(cleared.Records[0].TutorialChapter, eTutorialChapter::CheckItem);
}

TEST_F(TutorialCards, TheGuideTakesATapOnlyAfterItsZoom)
{
    Inbox<ClickTutorialGuideMsg> clicks;
    Message::Send(InitTutorialGuideMsg{.MaskPos = {800, 1400}, .TutorialGuide = eTutorialGuidePos::UsePotionBtn});
    // The driver's own taps wait for the guide to stand still, so the early one is made by hand.
    Play("wait 0.2");
    const Vec2 point = Drive::Driver::RequireShown("_maskBtn").Get<Widget>().ScreenCenter();
    // Both phases at one point make a complete tap, pushed about 0.2 s after the guide was
    // requested.
    for (const eTouchPhase phase : {eTouchPhase::Began, eTouchPhase::Ended})
        Input::Push(TouchEvent{phase, 0, point});
    Play("wait 0.5");
    EXPECT_EQ(clicks.Records.size(), 0u);
    Play("tap _maskBtn");
    // A count of one shows that the early tap was dropped and not merely postponed.
    EXPECT_EQ(clicks.Records.size(), 1u);
}

} // namespace
