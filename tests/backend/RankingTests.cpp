/*
 * Runs the weekly ranking against a test backend, checking when a week closes, how match results
 * add up, and what a player sees after a turnover, a rename, a failed request or a change of
 * account. The fixture makes an account for each test, pushes results into the ranking admin and
 * reads them back from the stored row or from a page of the list. A push counts only after
 * GetInDateOfRankingDB has run for the account.
 */
#include "data/player/PlayerInfo.h"
#include "support/BackendTest.h"

namespace Velk::Mobile {
namespace {

using enum eRankingTitle;

class Rankings : public BackendTest {
protected:
    Rankings() { MakeAccount(); }

    static RankingAdmin& Admin() { return Gateway().RankingAdmin(); }

    static std::array<int, 3> Scores()
    {
        const RankingDB row = Stored<RankingDB>();
        return {row.WeeklyKillCount, row.WeeklyWinCount, row.WeeklyTeamBattleWinCount};
    }

    static void Push(int kills, bool isWin = false, eGameMode mode = eGameMode::BattleRoyal)
    {
        Admin().UpdateRankingDataByGameResult(mode, kills, isWin);
    }

    // Success doubles as the sign of a changed rank or name, and asking uses the news up: a second
    // call with nothing new gives false.
    bool HasNews()
    {
        return Await([](auto done) { Admin().FetchMyRanking(Slayer, done); }).IsSuccess();
    }

    RankingPacket Page(int firstRank)
    {
        return Await<RankingPacket>([=](auto done) { Admin().GetUserList(Slayer, firstRank, done); });
    }

    // The tests state times in the ranking's own zone, so the offset comes off before the clock is
    // set.
    void SetZoneTime(DateTime time) { _clock.Set(time - RankingAdmin::ZoneOffset); }
};

TEST_F(Rankings, TheWeekEndsOnMondayAtFourAndTheNextHourIsClosed)
{
    // At 04:00 sharp the closed hour has begun and the end already lies a week on; at 05:00 the
    // ranking is open again.
    const DateTime thisEnd(2025, 3, 10, 4), nextEnd(2025, 3, 17, 4);
    for (const auto& [now, isClosed, end] : {std::tuple{DateTime(2025, 3, 9, 23), false, thisEnd},
                                             {DateTime(2025, 3, 10, 3, 59), false, thisEnd},
                                             {DateTime(2025, 3, 10, 4), true, nextEnd},
                                             {DateTime(2025, 3, 10, 5), false, nextEnd}}) {
        SetZoneTime(now);
        EXPECT_EQ(RankingAdmin::IsInitTimeWeeklyRanking(), isClosed) << now.ToText();
        EXPECT_EQ(RankingAdmin::GetWeeklyEndTime(), end) << now.ToText();
    }
}

TEST_F(Rankings, ScoresAddUpWhetherOrNotTheyAreCached)
{
    // The row has not been fetched yet, so these 9 kills are dropped.
    Push(9);
    Admin().GetInDateOfRankingDB();
    EXPECT_EQ(Scores(), (std::array{0, 0, 0}));
    Push(3, true);
    Push(2, true);
    Push(0, true, eGameMode::Team_5);
    Push(1, false, eGameMode::Team_2);
    // Kills of all four matches add up, 3 + 2 + 0 + 1 = 6, but wins are kept apart: two in
    // BattleRoyal, one in Team_5.
    EXPECT_EQ(Scores(), (std::array{6, 2, 1}));

    SignIn();
    Admin().GetInDateOfRankingDB();
    Client().Faults().FailNth(1);
    Push(1);
    EXPECT_EQ(Scores()[0], 6) << "An unread score must not be overwritten";
    Client().Faults().FailNth(1);
    // The call reports failure, yet its 4 kills are stored: 6 + 4 = 10, without the kill of the
    // failed push above.
    EXPECT_FALSE(Ask(&BackendManager::GameResult, PlayerInfo{.KillCnt = 4, .Ranking = 5}, 0.0f).IsSuccess());
    EXPECT_EQ(Scores()[0], 10);
}

TEST_F(Rankings, ANewWeekStartsFromNothing)
{
    Admin().GetInDateOfRankingDB();
    Push(5);
    HasNews();
    SetZoneTime(DateTime(2025, 3, 10, 4, 30));
    // This kill falls in the closed hour and must not count.
    Push(1);
    EXPECT_EQ(Admin().GetMyData(Slayer)->Score, 5);

    SetZoneTime(DateTime(2025, 3, 10, 6));
    EXPECT_FALSE(HasNews());
    EXPECT_EQ(Admin().GetMyData(Slayer), nullptr);
    Push(2);
    EXPECT_EQ(Page(1).UserDataList.at(0).Score, 2);

    const GetPostData prize = Gateway().GetPostList().at(0);
    EXPECT_EQ(prize.PostType, ePostType::Rank);
    EXPECT_EQ(Ask(&BackendManager::ReceivePost, prize.PostType, prize.inDate).Dia,
              Admin().RewardDatas().at(Slayer).front().RewardCount);
}

TEST_F(Rankings, ALobbyLeftOpenOverTheTurnoverCarriesNoScoreAcross)
{
    Admin().GetInDateOfRankingDB();
    Push(50);
    HasNews();
    SetZoneTime(DateTime(2025, 3, 10, 6));
    // Nothing is fetched between the turnover and this push, so the push itself has to start from
    // zero; otherwise the list would show 52.
    Push(2);
    EXPECT_EQ(Page(1).UserDataList.at(0).Score, 2);
}

TEST_F(Rankings, AChangedRankOrNameIsNewsOnce)
{
    Admin().GetInDateOfRankingDB();
    Push(5);
    EXPECT_TRUE(HasNews());
    EXPECT_FALSE(HasNews());
    User().SetPlayerName("Renamed");
    EXPECT_TRUE(HasNews());
    EXPECT_FALSE(HasNews());

    const RankingUserData listed = Page(1).UserDataList.at(0);
    EXPECT_EQ(std::tuple(listed.PlayerName, listed.Score, listed.Ranking, listed.PrevRanking),
              std::tuple("Renamed", 5, 1, 1));
    EXPECT_EQ(Page(101).StatusCode, Util::GetLocalizingText("alert_ranking_nodata"));
    Client().Faults().FailNth(1);
    EXPECT_EQ(Page(1).StatusCode, "Server Error");
}

TEST_F(Rankings, AnotherAccountInheritsNeitherRankNorAttendance)
{
    Admin().GetInDateOfRankingDB();
    Push(5);
    HasNews();
    Gateway().AttendanceAdmin().GetDB();
    Succeeded(Ask(&BackendManager::GetAttendanceReward, 1));

    Client().DeleteGuestCredential();
    MakeAccount();
    EXPECT_EQ(Gateway().AttendanceAdmin().GetDB()->WeekRewardCount, 0);
    Admin().GetInDateOfRankingDB();
    Push(2);
    // A score carried over from the first account would show here as 7 instead of 2.
    EXPECT_THAT(Page(1).UserDataList, testing::ElementsAre(testing::Field(&RankingUserData::Score, 5),
                                                           testing::Field(&RankingUserData::Score, 2)));
}

TEST_F(Rankings, DamagedExtraDataShowsAsANamelessPlayer)
{
    // Text with two or four fields, or with a number too large for an int, is as unusable as no
    // text; the score survives because it is stored apart.
    for (const Json& extra :
         {Json(), Json(7), Json(""), Json("a,b,c"), Json("a,1"), Json("a,1,2,3"), Json("a,9999999999,1")}) {
        const RankingUserData user =
            RankingAdmin::ConvertDBToUserData(Ruler, {{"score", 8}, {"rank", 2}, {"RulerExtraData", extra}});
        EXPECT_EQ(std::tuple(user.PlayerName, user.PlayerLevel, user.PrevRanking, user.Score), std::tuple("-", 1, 0, 8))
            << extra;
    }
}

} // namespace
} // namespace Velk::Mobile
