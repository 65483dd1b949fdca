/*
 * Plays the game through its lobby popups to check rewards, quests, rankings and mail. The steps
 * given to Play tap and wait on the screen, while the tests compare the models in memory with the
 * stored rows. Days pass by restarting the game with a later clock, so what a test finds
 * afterwards has outlived the restart.
 */
#include "backend/gateway/BackendFunction.h"
#include "backend/ranking/RankingAdmin.h"
#include "data/Models.h"
#include "driver/TestScene.h"
#include "progression/Messages.h"
#include "progression/mail/MailPopup.h"
#include "support/GameTest.h"

class PostInfoPopup;

namespace {

// The comma expression in the constructor sets the zone before the base is built, so the game
// never starts in another one.
class Progression : public GameTest {
protected:
    // A zone far from UTC, so that a reset at local midnight would show.
    Progression() : GameTest((setenv("TZ", "America/Los_Angeles", 1), tzset(), "--clock 2025-03-05T09:00:00Z"))
    {
        Play("include steps/first-lobby.steps");
    }

    template <class Row>
    static Row Stored()
    {
        return BackendFunction::GetRowFromDB<Row>().value();
    }

    static const MyQuestData& Quest(int code) { return Models::Quests().QuestAdmin().GetMyQuestData(code); }

    void ComeBackOn(DateTime utc)
    {
        Play(fmt::format("restart --clock {}\ninclude steps/lobby.steps", utc.ToIsoText()));
    }
};

TEST_F(Progression, FiveWeeksOfDailyVisits)
{
    constexpr int FirstLoginQuest = 10000, LoggedInToday = 20000, LoginsThisWeek = 30000, FirstAmongSlayers = 42101;
    Play(R"(set UserDB BattlepassTrophy 60
            set UserDB IsBuyBattlepass true
            set UserDB FreeBattlepassRewardList "\"1,\"")");

    for (int day = 0; day < 35; ++day) {
        // The visits run from 5 March to 8 April, and day 27 is the first in April. 23:30 is late
        // in the UTC day but still afternoon in the test's zone.
        const DateTime today = DateTime(2025, 3, 5, 23, 30).AddDays(day);
        SCOPED_TRACE(today.ToText());
        ComeBackOn(today);

        // The seven slots go round: day 8 takes slot 8 % 7 = 1 and stores a count of 2.
        Play(fmt::format(R"(tap _attendanceBtn
                            tap AttendancePopup/day[{0}]
                            until AttendancePopup/day[{0}]/_coverImg
                            expect-row AttendanceDB WeekRewardCount {1}
                            tap AttendancePopup/_closeBtn)",
                         day % 7, day % 7 + 1));

        EXPECT_TRUE(Quest(LoggedInToday).canGetReward) << "the daily quests start anew";
        EXPECT_EQ(Stored<QuestDB>().WeeklyStartDateTime, today.StartOfWeek().ToIsoText());
        // The first week is short: Sunday, day 4, has 5 logins, day 5 starts at 1, day 11 reaches
        // 7 and day 12 is 1 again.
        EXPECT_EQ(Quest(LoginsThisWeek).currCnt, day < 5 ? day + 1 : (day - 5) % 7 + 1) << "day 5 is a Monday";
        if (day < 19)
            EXPECT_TRUE(Quest(FirstLoginQuest + day).canGetReward && !Quest(FirstLoginQuest + day + 1).canGetReward);
        Play(R"(tap _questBtn
                tap _dailyQuestTabTg
                tap QuestPopup/_getRewardBtn
                until-gone LoadingPopup
                tap QuestPopup/_closeBtn)");
        EXPECT_FALSE(Quest(LoggedInToday).canGetReward);

        const bool isMarch = today.Month() == 3;
        const UserDB user = Stored<UserDB>();
        // The pass belongs to a month: trophies, purchase and claimed rewards are gone from 1
        // April.
        EXPECT_EQ(user.BattlepassTrophy, isMarch ? 60 : 0);
        EXPECT_EQ(user.IsBuyBattlepass, isMarch);
        EXPECT_EQ(Models::User().UserInfo().FreeBattlepassRewardGUIDs, isMarch ? "1," : "");
        EXPECT_EQ(Models::User().GetWealth(eWealthID::Gold), user.Gold);

        // Day 1 is a Thursday in the week that ends on day 4, so the mail is first seen on that
        // day's visit at 23:30.
        if (day == 1)
            BackendManager::Instance()->RankingAdmin().UpdateRankingDataByGameResult(eGameMode::Team_2, 4, false);
        // The week of the kills ends on Sunday the 9th at 19:00 UTC.
        EXPECT_EQ(BackendManager::Instance()->GetPostList().size(), day == 4 ? 1u : 0u);
        // Claiming removes the mail, which is why the list is empty again from day 5.
        if (day == 4)
            Play(R"(tap _postBtn
                    expect PostPopup "Slayer (rank 1"
                    tap PostPopup/PostButton
                    tap PostInfoPopup/_getBtn
                    until LobbyRewardCheckPopup
                    until PostPopup/_alertTxt)");
        EXPECT_EQ(Quest(FirstAmongSlayers).canGetReward, day >= 4);
    }
}

TEST_F(Progression, ARankThatMovedLightsItsBadgesUntilItIsLookedAt)
{
    BackendManager::Instance()->RankingAdmin().UpdateRankingDataByGameResult(eGameMode::BattleRoyal, 4, true);
    // Closing the popup is not enough: the lobby's badge is still there after the first visit and
    // goes once the immortal and ruler tabs have been opened.
    Play(R"(wait 1
            rivals 10
            restart
            include steps/lobby.steps
            until _rankingBtn/Badge 2
            tap _rankingBtn
            until _immortalToggle/Badge 2
            until-gone _slayerToggle/Badge 0
            tap RankingPopup/_closeBtn
            until-gone RankingPopup
            until _rankingBtn/Badge 0
            tap _rankingBtn
            tap _immortalToggle
            until-gone LoadingPopup
            tap _rulerToggle
            until-gone LoadingPopup
            tap RankingPopup/_closeBtn
            until-gone _rankingBtn/Badge 1)");
}

TEST_F(Progression, AFailedQuestClaimCanBeMadeAgain)
{
    // The failed claim must leave the quest state in memory as it was, or the second tap would
    // find nothing to claim.
    const std::string before = Models::Quests().QuestAdmin().GetMyLoginQuestDatas();
    Play(R"(allow-error "TransactionWrite Failed"
            tap _questBtn
            until _loginQuestTabTg/Badge
            fail 3
            tap QuestPopup/_getRewardBtn
            until AlertPopup
            until-gone LoadingPopup 0)");
    EXPECT_EQ(Models::Quests().QuestAdmin().GetMyLoginQuestDatas(), before);

    // Read after the failure, so the 500 can come only from the second claim.
    const int gold = Stored<UserDB>().Gold;
    Play("tap QuestPopup/_getRewardBtn\nuntil-gone _loginQuestTabTg/Badge");
    EXPECT_EQ(Stored<UserDB>().Gold, gold + 500);
}

TEST_F(Progression, ClaimingACompletionQuestStoresTheAchievementThatItCounted)
{
    constexpr int SixDailyQuests = 29900, DailyBonusesEarned = 49900;
    QuestAdmin& quests = Models::Quests().QuestAdmin();
    for (int done = 0; done < 6; ++done)
        quests.CheckQuestSuccessQuest(SixDailyQuests);
    Play(R"(tap _questBtn
            tap _dailyQuestTabTg
            tap QuestPopup/_getRewardBtn
            until-gone LoadingPopup
            tap QuestPopup/_getRewardBtn
            until-gone _dailyQuestTabTg/Badge)");
    // An hour later on the same day, so no daily reset comes between, and the count has to survive
    // the restart.
    ComeBackOn(DateTime(2025, 3, 5, 10, 0));
    EXPECT_EQ(Quest(DailyBonusesEarned).currCnt, 1);
}

TEST_F(Progression, AMailShowsOnlyTheAttachmentsThatMakeSense)
{
    GetPostData post;
    // The first code and the second count are no numbers, and 999 is left out as well; only the
    // five of 303000000 remain.
    for (const auto& [code, count] : {std::pair("x", "1"), {"1", "many"}, {"999", "1"}, {"303000000", "5"}}) {
        AttachedFileInfo& attachment = post.items.emplace_back();
        attachment.item.referencecode = code;
        attachment.itemCount = count;
    }
    Message::Send(InitPostInfoPopupMsg{.PostData = post});
    PopupManager::EnterPopup<PostInfoPopup>();
    Play(R"(expect _attachedItemRoot "x 5")");
    EXPECT_EQ(_driver.RequireShown("_attachedItemRoot").ChildCount(), 1);
}

TEST_F(Progression, AnUnlistedMailPopupStillWorksWhenASceneListsIt)
{
    _driver.Restart("--scene TutorialGameScene");
    // The popup is expected to work even though this error is logged.
    _driver.AllowError("MailPopup has no place in the draw order");
    Engine::Get<Drive::TestSceneContent>().Popups.Add<MailPopup>();
    Play("until TutorialGameScene\nwait 1");
    // Here the popup is open before the message that fills it, the reverse of the test above.
    PopupManager::EnterPopup<MailPopup>();
    Message::Send(SetMailInfoMsg{.Mails = {{}, {}}});
    EXPECT_EQ(_driver.RequireShown("MailPopup/_mailContentTr").ChildCount(), 2);
}

} // namespace
