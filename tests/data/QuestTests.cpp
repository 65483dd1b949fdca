/*
 * Drives the quest rules with events, claims and sign-ins and compares the progress that results.
 * Start fills the quest table, loads the models and creates the quests, so it comes first in each
 * test. Events raise counts, GetChangeList claims one step and returns the changed progress as
 * text, and LoadProgress turns a saved row into current progress and a new row to save. Progress
 * is written as code_count_steps_flag, where steps are those already claimed and the flag says
 * that a reward is waiting.
 */
#include "data/Messages.h"
#include "data/quests/QuestCode.h"
#include "support/GameDataTest.h"

namespace {

using namespace testing;

// Adds to the common fixture a quest table with chosen targets, a way to collect counts, and a
// saved row that is handed from one sign-in to the next.
class QuestEngine : public GameDataTest {
protected:
    // Every quest of the game with one step and a target of 1, except those given as "target,increase,steps".
    void Start(const std::map<int, std::string>& special = {}, const char* usual = "1,0,1")
    {
        std::string rows;
        for (const eQuestCode quest : EnumValues<eQuestCode>()) {
            const int code = ToInt(quest);
            // The three numbers for target, increase and steps go in as one text. Every quest pays
            // the same reward, so the tests depend on counting alone.
            rows += fmt::format("{},,,,,{},21000,10,0\n", code, special.contains(code) ? special.at(code) : usual);
        }
        UseTable<QuestSO>(rows);
        LoadModels();
        Quests().CreateQuestData();
    }

    using Counts = std::map<int, int>;

    // What has been counted since the last call.
    static Counts TakeCounts()
    {
        // Quests still at zero are left out, so comparing with a map also fails when an event
        // counted for a quest it should not touch.
        Counts counts;
        for (const auto& [code, quest] : Quests().QuestTableDatas()) {
            if (const int count = Quests().GetMyQuestData(code).currCnt)
                counts[code] = count;
        }
        // Creating the quests anew puts all counts back to zero, so each block of events in a test
        // stands alone.
        Quests().ClearMyQuestAll();
        Quests().CreateQuestData();
        return counts;
    }

    // The expected result when each of these quests has counted exactly one.
    static Counts Once(std::initializer_list<int> codes)
    {
        Counts counts;
        for (const int code : codes)
            counts[code] = 1;
        return counts;
    }

    // Returns a copy, so it has to be called again after each event. Its fields are the count, the
    // claimed steps and the waiting reward, in that order.
    static MyQuestData Progress(int code) { return Quests().GetMyQuestData(code); }

    // Signs in as a later run would, from the row the last sign-in returned. Zero days means a
    // second login on the same day, and a negative number sets the clock back.
    void SignInAfter(int days)
    {
        _clock.Advance(std::chrono::days(days));
        _row = Quests().LoadProgress(&_row);
    }

    QuestDB _row;
};

// With target 2, increase 3 and 2 steps the goals are 2 and then 5, and the count stops at 8.
// 29900 is the quest that counts finished daily quests.
TEST_F(QuestEngine, StepsAreClaimedOneAtATime)
{
    Start({{21200, "2,3,2"}, {29900, "5,0,1"}});
    Inbox<SetActiveRedDotMsg> badges;
    Quests().CheckSellQuest(1);
    EXPECT_FALSE(Quests().GetIsClearQuest(21200, false));
    Quests().CheckSellQuest(5);
    EXPECT_TRUE(Quests().GetIsClearQuest(21200, false));
    EXPECT_THAT(badges.Records, ElementsAre(Field(&SetActiveRedDotMsg::Type, eRedDotType::QuestUI)));

    // At a count of 6 the first claim leaves the flag set, because the second goal of 5 is reached
    // as well. 29900 moves only with the second claim, when the quest has no step left.
    EXPECT_THAT(Quests().GetChangeList(21200), EndsWith(",21200_6_1_1,29900_0_0_0"));
    EXPECT_EQ(Quests().HasCanGetRewardQusestCnt(), 1);
    EXPECT_THAT(Quests().GetChangeList(21200), EndsWith(",21200_6_2_0,29900_1_0_0"));
    EXPECT_EQ(Quests().HasCanGetRewardQusestCnt(), 0);
    EXPECT_TRUE(Quests().GetIsClearQuest(21200, true));

    // Reaching the cap after the last step pays once more, and only once.
    Quests().CheckSellQuest(50);
    // 6 and 50 more are cut to the cap, 2 + 2 * 3 = 8.
    EXPECT_THAT(Progress(21200), FieldsAre(8, 2, true));
    Quests().GetChangeList(21200);
    Quests().CheckSellQuest(50);
    EXPECT_THAT(Progress(21200), FieldsAre(8, 2, false));
}

// The goal after n claimed steps is 10 + 10 * n, and neither the count nor the steps stop at the
// table's 99.
TEST_F(QuestEngine, AnEndlessQuestNeverFinishes)
{
    Start({{40201, "10,10,99"}});
    // 98 steps are claimed, so the next goal is 990 and the 5 kills reach it exactly.
    Quests().UpdateMyQuestDatas("40201_985_98_0");
    Quests().CheckKillQuest(5);
    Quests().GetChangeList(40201);
    EXPECT_THAT(Progress(40201), FieldsAre(990, 99, false));
    EXPECT_FALSE(Quests().GetIsClearQuest(40201, true));
    Quests().CheckKillQuest(30);
    Quests().GetChangeList(40201);
    // 1020 is past the goal of 1000 that was just claimed and also past the next one, 1010, so a
    // reward is waiting again.
    EXPECT_THAT(Progress(40201), FieldsAre(1020, 100, true));
}

// Claims run in a chain: 20101 raises 29900, and claiming that raises 49900. 30101, 39900 and
// 49901 do the same for the week. The order of the list matters, since 29900 has nothing to claim
// before 20101 is claimed.
TEST_F(QuestEngine, ClaimsCountTowardsTheCompletionQuests)
{
    Start();
    Quests().CheckPlayQuest(eGameMode::Team_2);
    for (const int code : {20101, 29900, 30101, 39900})
        Quests().GetChangeList(code);
    EXPECT_THAT(Progress(29900), FieldsAre(1, 1, false));
    EXPECT_TRUE(Progress(49900).canGetReward && Progress(49901).canGetReward);
    EXPECT_EQ(Quests().HasCanGetRewardQusestCnt(), 2);
    EXPECT_TRUE(Quests().HasCanGetRewardQusest());
    EXPECT_EQ(Quests().HasCanGetRewardQusestCnt(eQuestCategory::Achieve), 2);
}

TEST_F(QuestEngine, MatchEventsCountTheirQuestsAndNoOthers)
{
    // A target of 100 keeps the counts in this test from being cut off at the goal.
    Start({}, "100,0,1");
    QuestAdmin& quests = Quests();
    quests.CheckPlayQuest(eGameMode::Team_3);
    quests.CheckRankingQuest(eGameMode::Team_2, 1);
    quests.CheckRankingQuest(eGameMode::BattleRoyal, 2);
    quests.CheckPlayQuest(eGameMode::Team_5);
    quests.CheckRankingQuest(eGameMode::Team_5, 1);
    EXPECT_EQ(TakeCounts(), Once({20102, 30102, 30301, 40301}));

    // 40201 adds up all kills, 2 + 3 + 5 = 10. 30200 and 40200 go up by one per call instead, and
    // only for two and one of the three calls.
    for (const int kills : {2, 3, 5})
        quests.CheckKillQuest(kills);
    quests.CheckPotionQuest(4);
    EXPECT_EQ(TakeCounts(), (Counts{{30200, 2}, {40200, 1}, {40201, 10}, {30700, 4}, {40700, 4}}));

    // Three of the quests count boxes of any kind, 2 + 3 + 1 = 6, while 20402 counts only the 2
    // high-class ones.
    quests.AddBox({{Constants::HIGHCLASS_BOX_CODE, 2}, {Constants::NORMALBOX_CODE, 3}});
    quests.AddBox(Constants::FREEBOX_CODE, 1);
    EXPECT_EQ(TakeCounts(), (Counts{{20400, 6}, {20402, 2}, {30400, 6}, {40400, 6}}));

    quests.CheckClearWaveQuest(14);
    quests.CheckAccountLevelUpQuest(2);
    quests.CheckRankingRewardQuest(eRankingTitle::Slayer, 1);
    quests.CheckRankingRewardQuest(eRankingTitle::Immortal, 500);
    quests.CheckRankingRewardQuest(eRankingTitle::Ruler, 1);
    EXPECT_EQ(TakeCounts(), Once({42200, 42201, 41100, 41101, 42100, 42101, 42102}));

    using enum eCharacterID;
    // Hanjo is listed twice at levels 24 and 20, yet no quest below counts more than one: a hero
    // owned twice is not counted twice.
    const std::array heroes{MakeHero(Rurur, 20), MakeHero(Ariel, 10), MakeHero(Hanjo, 24), MakeHero(Hanjo, 20)};
    quests.CheckCharacterLevelUpQuest(heroes);
    quests.CheckAddCharacterQuest(heroes);
    EXPECT_EQ(TakeCounts(), Once({40800, 40801, 40802, 40803, 40820, 40821, 40830, 41500, 41501, 41502}));
    // Level 399 is one short of the cap, so 40852 counts and 40853 does not.
    quests.CheckCharacterLevelUpQuest(std::array{MakeHero(Rurur, 399)});
    EXPECT_THAT(TakeCounts(), AllOf(SizeIs(23), Contains(Key(40852)), Not(Contains(Key(40853)))));
}

// The same counting, but through the model, which also saves the progress after each update.
TEST_F(QuestEngine, LobbyEventsAreCountedAndSaved)
{
    Start({}, "100,0,1");
    QuestDataModel& model = Model<QuestDataModel>();
    model.UpdateReinforceQuestData(*MakeEquip(200200000, 6), 10);
    model.UpdateReinforceQuestData(*MakeEquip(202300000, 10), 10);
    model.UpdateReinforceQuestData(*MakeEquip(100200000, 4), 10);
    model.UpdateReinforceQuestData(*MakeEquip(400300000, 7), 10);
    // 31400 adds up the second argument, 4 calls of 10, while 30500 and 30501 count the calls
    // themselves.
    EXPECT_EQ(TakeCounts(), (Counts{{30500, 4}, {30501, 4}, {31400, 40}, {40507, 1}, {40559, 1}}));

    model.UpdateWearEquipQuestData({.WeaponData = MakeEquip(100300000),
                                    .HelemetData = MakeEquip(200200000),
                                    .BodyData = MakeEquip(201300000),
                                    .RingData = MakeEquip(400200000)});
    EXPECT_EQ(TakeCounts(), Once({41705, 41710, 41711}));

    model.UpdateOpenEquipBoxQuestData(std::array{MakeEquip(100000000), MakeEquip(100100000)});
    model.UpdateOpenBoxQuestData(0, 3);
    model.UpdateDisassemblyQuestData(2);
    model.UpdateAddInventorySlotQuestData(5);
    model.UpdateSellQuestData(4);
    // Ten updates have been made so far, 4 + 1 + 5, and each saved once. The check stops the test
    // before back() could be called on an empty list.
    ASSERT_THAT(_gateway.SavedQuests, SizeIs(10));
    // A save holds four lists: login, daily, weekly and achievements. 21200 stands at 6, more than
    // the 4 sold, so selling is not the only thing that feeds it.
    EXPECT_THAT(_gateway.SavedQuests.back(), ElementsAre(StartsWith("10000_"), HasSubstr("21200_6_0_0"),
                                                         StartsWith("30000_"), StartsWith("40000_")));
    EXPECT_EQ(TakeCounts(),
              (Counts{{20900, 5}, {40900, 5}, {21000, 1}, {31000, 1}, {21200, 6}, {30600, 2}, {41600, 5}}));
}

// The week begins on Monday. 2 March 2025 is a Sunday, so the first login still belongs to the
// week of 24 February.
TEST_F(QuestEngine, SevenLoginsFromMondayCompleteTheWeek)
{
    Start({{30000, "7,0,1"}, {40000, "50,0,1"}});
    _clock.Set(DateTime(2025, 3, 2, 23, 59));
    // Null stands for a player without a saved row, whose progress starts now with this login
    // already counted.
    _row = Quests().LoadProgress(nullptr);
    EXPECT_EQ(_row.DailyStartDateTime, "2025-03-02T00:00:00Z");
    EXPECT_EQ(_row.WeeklyStartDateTime, "2025-02-24T00:00:00Z");
    EXPECT_THAT(_row.LoginQuestDataList, StartsWith("10000_1_0_1,10001_0_0_0,"));

    // Adds a waiting daily reward, a quest the game does not have and an entry that cannot be
    // read. The first must survive loading and the others must not stop it.
    _row.DailyQuestDataList += ",20100_1_0_1,29999_1_0_0,damaged";
    SignInAfter(0);
    // A second login on the same day does not count again.
    EXPECT_EQ(Progress(40000).currCnt, 1);
    EXPECT_TRUE(Progress(20100).canGetReward);
    EXPECT_THAT(_row.DailyQuestDataList, Not(HasSubstr("29999")));

    // Set back to midnight so that the seven sign-ins fall on Monday 3 to Sunday 9 March. The new
    // week drops the Sunday login, and the seven complete the quest.
    _clock.Set(DateTime(2025, 3, 2));
    for (int day = 0; day < 7; ++day)
        SignInAfter(1);
    EXPECT_THAT(Progress(30000), FieldsAre(7, 0, true));
    EXPECT_THAT(Progress(20100), FieldsAre(0, 0, false));
    // With the clock set back three days the login does not count: 40000 stays at 1 + 7 = 8.
    SignInAfter(-3);
    EXPECT_EQ(Progress(40000).currCnt, 8);
}

// Each day's login counts for the next quest of the chain. The first is counted by loading without
// a row, so the loop starts at day 2 and the closing quest 19900 is ready from day 20.
TEST_F(QuestEngine, TheLoginChainStartsAgainOnlyOnceItIsClaimed)
{
    Start();
    _row = Quests().LoadProgress(nullptr);
    for (int day = 2; day <= 21; ++day) {
        SignInAfter(1);
        EXPECT_EQ(Progress(19900).canGetReward, day >= 20) << day;
    }
    EXPECT_TRUE(Progress(49902).canGetReward);

    // Claims the closing quest and saves the result by hand. The next sign-in then starts the
    // chain from 10000.
    _row.LoginQuestDataList = Quests().GetChangeList(19900);
    SignInAfter(1);
    EXPECT_THAT(_row.LoginQuestDataList, StartsWith("10000_1_0_1,10001_0_0_0,"));

    // A day whose follower already has a count is passed over.
    Quests().UpdateMyQuestDatas("10002_1_0_1");
    // 10001 is still at zero, but 10002 already has a count, so this login goes to 10003.
    Quests().CheckLoginQuest();
    EXPECT_THAT(Quests().GetMyLoginQuestDatas(), HasSubstr("10001_0_0_0,10002_1_0_1,10003_1_0_1,10004_0_0_0"));
}

} // namespace
