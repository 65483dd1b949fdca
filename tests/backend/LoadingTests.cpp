/*
 * Checks what loading an account stores, fills in or refuses, from the first sign-in to the
 * monthly season and the attendance card. Faults are armed to fail a chosen request, and the clock
 * is set to reach particular dates. Results are mostly compared with the stored rows, so a value
 * that only reached the models would not pass.
 */
#include "support/BackendTest.h"

namespace Velk::Mobile {
namespace {

using Manager = BackendManager;
using Loading = BackendTest;

TEST_F(Loading, ANewPlayerGetsOneOfEachRowAndKeepsThem)
{
    SignIn();
    const UserDB user = Stored<UserDB>();
    EXPECT_THAT(user.PlayerName, testing::MatchesRegex("PLAYER[0-9]{8}"));
    EXPECT_EQ(user.CharacterSkinCodeList, "10000,20000,30000,40000,50000,");
    EXPECT_THAT(Stored<QuestDB>().DailyQuestDataList, testing::HasSubstr("20000_1_"));
    // Walks over all date columns of the row, so a column left blank at creation would fail.
    for (const Json& date : Stored<RewardTimeDB>().ToParam())
        EXPECT_THAT(date.get<std::string>(), testing::StartsWith("2025-02-0"));

    const Json rows = StoredState();
    Restart();
    SignIn();
    // Comparing the whole state shows that a second sign-in neither adds a row nor alters one.
    EXPECT_EQ(StoredState(), rows);
}

// The first request of each step reads; the second stores the first row.
TEST_F(Loading, AFailedReadOrFirstInsertFailsTheStepAndLeavesNoRow)
{
    // Only connects, because a full sign-in would already have created the rows whose first insert
    // is to fail.
    Connect();
    const Json empty = StoredState();
    for (const int request : {1, 2}) {
        Client().Faults().FailNth(request);
        EXPECT_FALSE(Ask(&Manager::LoadUserDB).IsSuccess());
        Client().Faults().FailNth(request);
        EXPECT_FALSE(Gateway().LoadQuestDB());
        Client().Faults().FailNth(request);
        EXPECT_FALSE(Gateway().LoadRewardTimeDB().IsSuccess());
        Client().Faults().FailNth(request);
        EXPECT_EQ(Gateway().AttendanceAdmin().GetDB(), nullptr);
        // Also keeps the next round valid: request 2 is the insert only as long as no row exists.
        EXPECT_EQ(StoredState(), empty);
    }
}

TEST_F(Loading, AFailedReadIsNeverTakenForAnEmptyOne)
{
    MakeAccount();
    // Fails just the first request of a load. Taking that failure for an empty answer would make
    // the player's items or heroes seem to be gone.
    const auto failingNext = [this](auto operation, auto... arguments) {
        Client().Faults().FailNth(1);
        return Ask(operation, arguments...).IsSuccess();
    };
    EXPECT_FALSE(failingNext(&Manager::GetAllChartAndSave));
    EXPECT_FALSE(failingNext(&Manager::LoadProbabilityList));
    EXPECT_FALSE(failingNext(&Manager::LoadCharacterDB));
    EXPECT_FALSE(failingNext(&Manager::LoadEquipItemDB, eItemCategory::Weapon));
    EXPECT_FALSE(failingNext(&Manager::LoadGeneralItemDB));

    // Dressing two heroes must fail as a whole when its first request does, and not return a
    // partly dressed list.
    const std::vector heroes(2, Stored<CharacterDB>());
    Client().Faults().FailNth(1);
    EXPECT_FALSE(Dress(heroes).IsSuccess());
}

TEST_F(Loading, ColumnsThatAnOlderRowLacksAreFilledIn)
{
    MakeAccount();
    Store<CharacterDB>({{"SkinCode", 0}, {"CharacterID", 4}});
    Store<UserDB>({{"CharacterSkinCodeList", ""}});
    Store<RewardTimeDB>({{"StaminaAdDateTime", ""}, {"FreeBoxDateTime", "2025-03-01 10:00:00"}});
    // The missing skin follows from the hero: CharacterID 4 gets 50000, the last of the five
    // starting skins.
    EXPECT_EQ(Ask(&Manager::LoadCharacterDB).ArrCharacter.at(0).SkinCode, 50000);
    EXPECT_EQ(User().UserInfo().CharacterSkinCodeList.size(), 5u);
    Gateway().LoadRewardTimeDB();
    // The blank date was written back to the row, while the date already there stayed as it was.
    EXPECT_EQ(Stored<RewardTimeDB>().StaminaAdDateTime, Manager::GetFirstDateToString());
    EXPECT_EQ(Stored<RewardTimeDB>().FreeBoxDateTime, "2025-03-01 10:00:00");
}

TEST_F(Loading, TheSeasonIsTheMonthAndOnlyTheAwakeningPassOutlastsIt)
{
    MakeAccount();
    // The last minute of March, so the season must still run and end on the 31st.
    _clock.Set(DateTime(2025, 3, 31, 23, 59));
    const struct {
        const char* StartDate;
        bool IsNew;
        bool KeepsAwakening;
    } cases[]{{"2025-03-01 00:00:00", false, true}, {"nonsense", false, true},     {"2025-02-01 00:00:00", true, true},
              {"2024-03-01 00:00:00", true, true},  {"Invalid date", true, false}, {"", true, false}};
    for (const auto& [startDate, isNew, keepsAwakening] : cases) {
        SCOPED_TRACE(startDate);
        // Every column is set again, since the case before may have reset them.
        Store<UserDB>({{"BattlepassStartDate", startDate},
                       {"IsBuyBattlepass", true},
                       {"IsBuyAwakenigpass", true},
                       {"BattlepassTrophy", 9},
                       {"AwakeningpassRewardList", "1,"}});
        const auto season = Succeeded(Ask(&Manager::CheckBattlepassSeason));
        const UserDB user = Stored<UserDB>();
        EXPECT_EQ(season.IsChanage, isNew);
        EXPECT_EQ(season.EndDate, DateTime(2025, 3, 31));
        EXPECT_EQ(user.BattlepassStartDate, isNew ? "2025-03-01 00:00:00" : startDate);
        EXPECT_EQ(user.IsBuyBattlepass, !isNew);
        EXPECT_EQ(user.IsBuyAwakenigpass, keepsAwakening);
        EXPECT_EQ(user.BattlepassTrophy, isNew ? 0 : 9);
        // The awakening pass may be kept, but its claimed steps are cleared with each new season.
        EXPECT_EQ(user.AwakeningpassRewardList.empty(), isNew);
    }
}

TEST_F(Loading, TheAttendanceCardPaysOneDayPerDateAndStartsAnewAfterSeven)
{
    MakeAccount();
    AttendanceAdmin& card = Gateway().AttendanceAdmin();
    // The eighth claim is day 1 again, on a new card.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        SCOPED_TRACE(day);
        SignIn();
        // Loads the card; the claimable day is worked out from it.
        card.GetDB();
        EXPECT_EQ(card.ClaimableDay(), day);
        // A wrong day is refused first and must not use up the claim: on day 3 it asks for 4, on
        // day 7 for 1.
        EXPECT_FALSE(Ask(&Manager::GetAttendanceReward, day % 7 + 1).IsSuccess());
        EXPECT_TRUE(Ask(&Manager::GetAttendanceReward, day).IsSuccess());
        EXPECT_FALSE(Ask(&Manager::GetAttendanceReward, day).IsSuccess());

        SignIn();
        EXPECT_EQ(card.GetDB()->WeekRewardCount, day);
        EXPECT_EQ(card.ClaimableDay(), std::nullopt);
        // After day 3 the clock jumps nine days, yet day 4 is next: missed dates neither advance
        // the card nor restart it.
        _clock.Set(Engine::UtcNow().Date().AddDays(day == 3 ? 9 : 1));
    }
}

} // namespace
} // namespace Velk::Mobile
