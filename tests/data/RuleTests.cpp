/*
 * Checks the rules that turn table rows into option rolls, prices, levels and rewards, each with a
 * small table whose results can be worked out by hand. Rule objects made in a test have to be
 * loaded, or given a chart, before they answer; the fixture's own are filled by LoadModels. Random
 * results are tested either as the complete set of possible outcomes or as shares over many rolls.
 * Many of the other values sit just beside a border, where an off-by-one would show.
 */
#include "data/rules/OptionAdmin.h"
#include "data/rules/PurchaseAdmin.h"
#include "data/rules/UserLevelAdmin.h"
#include "data/tables/CharacterTables.h"
#include "data/tables/ItemTables.h"
#include "support/GameDataTest.h"

namespace {

using namespace testing;
using Rules = GameDataTest;

TEST_F(Rules, OptionsAreDistinctWithOneKillOptionAtMost)
{
    // The key is the item code without its last five digits, so 100100000 uses row 1001. After
    // three unused cells come the odds for 0, 1, 2 and more options: 1001 rolls three for certain,
    // 1000 none and 4001 one.
    UseTable<EquipOptionCountPercentSO>(
        "1001,,,,0,0,0,100,0,0,0,0\n1000,,,,100,0,0,0,0,0,0,0\n4001,,,,0,100,0,0,0,0,0,0");
    UseTable<WeaponOptionCodeSO>("0,601\n0,602\n0,500\n1,100");
    UseTable<AccessoriesOptionCodeSO>("0,601");
    // The key is the option code followed by the item's rank, so 6011 is option 601 at rank 1. The
    // upper end of a range is left out: 4_5 gives 4.
    UseTable<EquipOptionValueSO>("6011,,,,4_5\n6021,,,,4_5\n5001,,,,0.75_0.75");
    UseTable<AccessoriesOptionValueSO>("6011,,,,9_9");
    OptionAdmin options;
    options.Load();

    // Three are asked for, but the pool can give only two.
    std::set<std::string> rolled;
    // 601 and 602 are both kill options and exclude each other, so a roll is one of them plus 500,
    // in either order. A hundred rolls make it practically certain that all four outcomes turn up.
    for (int i = 0; i < 100; ++i)
        rolled.insert(options.CreateOptionCodeList(100100000));
    EXPECT_THAT(rolled,
                ElementsAre("5001_0.75,6011_4,", "5001_0.75,6021_4,", "6011_4,5001_0.75,", "6021_4,5001_0.75,"));
    EXPECT_EQ(options.CreateOptionCodeList(100000000), "");
    // Accessories read their own tables, which is why option 601 is worth 9 here and not 4.
    EXPECT_EQ(options.CreateOptionCodeList(400100000), "6011_9,");
}

// The odds in the row add up to 90. The remaining 10 fall to no options at all, which makes 60
// percent for zero.
TEST_F(Rules, RollsKeepTheirOdds)
{
    UseTable<EquipOptionCountPercentSO>("1000,,,,50,30,10,0,0,0,0,0");
    OptionAdmin options;
    options.Load();
    std::map<int, double> counts, earrings, materials;
    // With 6000 rolls a share of 0.6 strays by about 0.006, so the tolerance of 0.025 is wide
    // enough to keep the test from failing by chance.
    constexpr int Rolls = 6000;
    for (int i = 0; i < Rolls; ++i) {
        counts[options.GetOptionCount(1000)] += 1.0 / Rolls;
        earrings[ItemAdmin::CreateAccessoriesItemCode(eAccessoriesKind::Earring)] += 1.0 / Rolls;
        materials[RewardAdmin::GetCraftingIngredient()] += 1.0 / Rolls;
    }
    const auto share = [](int key, double odds) { return Pair(key, DoubleNear(odds, 0.025)); };
    EXPECT_THAT(counts, ElementsAre(share(0, 0.6), share(1, 0.3), share(2, 0.1)));
    // Rank 2 comes in 80 percent of rolls and rank 3 in 20, each split evenly over three numbers.
    EXPECT_THAT(earrings, ElementsAre(share(401200000, 0.8 / 3), share(401201000, 0.8 / 3), share(401202000, 0.8 / 3),
                                      share(401300000, 0.2 / 3), share(401301000, 0.2 / 3), share(401302000, 0.2 / 3)));
    EXPECT_THAT(materials, ElementsAre(share(302001000, 0.25), share(302003000, 0.25), share(302004000, 0.25),
                                       share(302005000, 0.25)));
}

TEST_F(Rules, EquipmentValuesAreIndexedByLevel)
{
    UseTable<EquipReinforceSO>("7,,1,2,3,4,5,6,7,8,9,10");
    UseTable<EquipReinforceNeedGoldSO>("7,,0,10,20,30,40,50,60,70,80,90");
    UseTable<EquipSellSO>("7,,0,100,200,300,400,500,600,700,800,900,1000");
    LoadModels();
    // The reinforce values start at level 1, so level 4 reads the fourth. Gold and selling price
    // start at level 0, so level 3 reads the fourth cell there, 30.
    EXPECT_EQ(_items.GetNextReinforceValue(7, 4), 4);
    EXPECT_EQ(_items.GetRainforceNeedGoldData(7, 3), 30);
    EXPECT_EQ(_items.GetGoldToSell(7, 10), 1000);
    // The gold row ends at level 9, because level 10 is the highest. Asking beyond it gives 0 and
    // logs an error.
    EXPECT_EQ(_items.GetRainforceNeedGoldData(7, 10), 0);
    EXPECT_THAT(_log.Errors, SizeIs(1));
}

// Experience is a running total that is not reset by a level. Each awakening raises the cap by 100
// levels, up to 400.
TEST_F(Rules, ExperienceStopsAtTheLevelCap)
{
    std::string rows;
    for (int level = 1; level <= 400; ++level)
        rows += fmt::format("{},{}\n", level, level * 10);
    UseTable<CharacterExpSO>(rows);
    LoadModels();
    const auto gain = [&](int level, int exp, int awakenings, int added) {
        return _characters.AddExp({.Level = level, .Exp = exp, .AwakeningCount = awakenings}, added);
    };
    EXPECT_THAT(gain(1, 0, 0, 9), FieldsAre(false, 1, 9));
    // 5 + 25 = 30 reaches the 30 that level 3 asks for, so the hero ends at level 4, three levels
    // up in one go.
    EXPECT_THAT(gain(1, 5, 0, 25), FieldsAre(true, 4, 30));
    // At the cap the experience is cut to what was needed to get there, 99 * 10 = 990, and the
    // rest is lost.
    EXPECT_THAT(gain(99, 985, 0, 500), FieldsAre(true, 100, 990));
    EXPECT_THAT(gain(100, 990, 0, 500), FieldsAre(false, 100, 990));
    EXPECT_THAT(gain(101, 1000, 1, 15), FieldsAre(true, 102, 1015));
    EXPECT_THAT(gain(398, 3970, 3, 500), FieldsAre(true, 400, 3990));

    // Two points for each multiple of 5 above the first level and up to the second: 4 to 10 passes
    // 5 and 10 and gives 4. Going down gives none.
    for (const auto& [from, to, points] : {std::tuple(4, 5, 2), {4, 10, 4}, {5, 9, 0}, {0, 100, 40}, {10, 4, 0}})
        EXPECT_EQ(CharacterAdmin::GetBonusPoint(from, to), points) << from << " to " << to;
    // An awakening is due at level 200 after one. At 100 the first is already done, and at 400
    // none is left.
    EXPECT_TRUE(CharacterDataModel::IsAwakening({.Level = 200, .AwakeningCount = 1}));
    EXPECT_FALSE(CharacterDataModel::IsAwakening({.Level = 100, .AwakeningCount = 1}));
    EXPECT_FALSE(CharacterDataModel::IsAwakening({.Level = 400, .AwakeningCount = 3}));
}

TEST_F(Rules, PricesAndAccountLevelsLevelOff)
{
    UseTable<UserTrophySO>("1,100\n2,300\n3,600");
    UseTable<CharacterStatusInitSO>("1,10\n2,20\n3,50");
    LoadModels();
    // 100 trophies leave level 1, and the last level holds from then on, however many there are.
    for (const auto& [trophies, level] : {std::pair(0, 1), {100, 2}, {299, 2}, {599, 3}, {9999, 3}})
        EXPECT_EQ(UserLevelAdmin::GetNextLevel(1, trophies), level) << trophies;
    // A level once reached is not lost when the trophies are gone.
    EXPECT_EQ(UserLevelAdmin::GetNextLevel(3, 0), 3);

    PurchaseAdmin prices;
    prices.Load();
    // The price rises by 100 with each purchase and stays at 300 from the third on; 5 slots come
    // each time.
    for (const auto& [index, price] : {std::pair(0, 100), {1, 200}, {2, 300}, {7, 300}})
        EXPECT_THAT(prices.GetAddSlotData(index), FieldsAre(ePurchaseID::Diamond, price, 5));
    EXPECT_EQ(prices.GetCharacterStatusInitPrice(2), 20);
    // Past the end of the table the last price applies.
    EXPECT_EQ(prices.GetCharacterStatusInitPrice(5), 50);
    EXPECT_FALSE(prices.GetShopData("shop_moon"));
}

TEST_F(Rules, OnlyASoundChartReplacesTheRewardCodes)
{
    // Takes any JSON value, since a chart may give its codes as texts or as numbers.
    const auto row = [](Json code, Json reference) { return Json{{"rewardcode", code}, {"referencecode", reference}}; };
    RewardAdmin rewards;
    ASSERT_TRUE(rewards.SetRewardData(Json::array({row("13301", "300001000")})));
    EXPECT_TRUE(rewards.SetRewardData(Json::array({row("22000", "2")})));
    // The sound row for 21000 comes first in each of these charts, so they also show that a
    // refused chart leaves nothing behind.
    EXPECT_FALSE(rewards.SetRewardData(Json::array({row(21000, 1), row("x", 1)})));
    EXPECT_FALSE(rewards.SetRewardData(Json::array({row(21000, 1), row(21000, 2)})));
    EXPECT_FALSE(rewards.SetRewardData(Json::array({row(21000, 1), 7})));
    // 13301 is read by its digits: 1, 3, 3 and 01. It is still known after the second chart, which
    // does not list it, so an accepted chart adds to the codes.
    EXPECT_THAT(rewards.GetRewardCodeData(13301), FieldsAre(1, 3, 3, 1, 300001000));

    // An unknown code gives all zeros and logs the one error counted below; the refused charts log
    // none.
    EXPECT_THAT(rewards.GetRewardCodeData(21000), FieldsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(_log.Errors, SizeIs(1));
    ASSERT_TRUE(rewards.SetRewardData(Json::array({row(21000, 1), row(22000, 2)})));
    EXPECT_TRUE(rewards.GetRewardCodeData(21000).IsGold());
}

TEST_F(Rules, ARewardCodesFirstDigitSaysWhatItGrantsAndTheSecondWhichOfThem)
{
    using enum RewardAdmin::eCategory;
    // One reward code with the category and the three answers expected of it.
    struct Case {
        int Code;
        RewardAdmin::eCategory Category;
        bool IsGeneralItem, IsGold, IsDiamond;
    };
    // The second digit counts only together with the first: 13300 is a general item and 12000 is
    // not, and 51000 is no gold although 21000 is.
    const Case cases[] = {
        {13300, Item, true, false, false},        {13004, Item, true, false, false},
        {12000, Item, false, false, false},       {21000, Wealth, false, true, false},
        {22000, Wealth, false, false, true},      {30004, Character, false, false, false},
        {40000, Experience, false, false, false}, {50000, Trophy, false, false, false},
        {51000, Trophy, false, false, false},
    };
    Json chart = Json::array();
    for (const Case& reward : cases)
        chart.push_back({{"rewardcode", std::to_string(reward.Code)}, {"referencecode", "1"}});
    RewardAdmin rewards;
    ASSERT_TRUE(rewards.SetRewardData(chart));
    for (const Case& reward : cases) {
        const RewardAdmin::RewardCodeData data = rewards.GetRewardCodeData(reward.Code);
        EXPECT_TRUE(data.Is(reward.Category)) << reward.Code;
        EXPECT_EQ(std::tuple(data.IsGeneralItem(), data.IsGold(), data.IsDiamond()),
                  std::tuple(reward.IsGeneralItem, reward.IsGold, reward.IsDiamond))
            << reward.Code;
    }
    // The store reads a currency from the main kind alone: a trophy code of main kind 1 pays gold there.
    EXPECT_EQ(rewards.GetRewardCodeData(51000).Currency(), eWealthID::Gold);
    EXPECT_EQ(rewards.GetRewardCodeData(13004).Currency(), std::nullopt);
}

} // namespace
