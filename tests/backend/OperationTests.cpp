/*
 * Runs the player's operations one by one against a test account and compares the packet returned,
 * the stored rows and sometimes the models with worked-out numbers. A test usually replaces the
 * price or reward tables it depends on, then creates an account with just the gold and diamonds
 * needed, and only then calls the operation. Where a later step reads the models, ReloadPlayer
 * first brings them up to date with the rows.
 */
#include "backend/gateway/BackendFunction.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/SurvivalDataModel.h"
#include "data/tables/CharacterTables.h"
#include "data/tables/MiscTables.h"
#include "data/tables/RewardTables.h"
#include "support/BackendTest.h"

namespace Velk::Mobile {
namespace {

using namespace Constants;
using Manager = BackendManager;
using Operations = BackendTest;

constexpr int Spear = 100000000, Gloves = 203000000, Earring = 401200000;
// Reward codes as they appear in the tables and mail below: the first two pay into the player's
// gold and diamonds, the third adds to the HEALPOTION_CODE stack.
constexpr int GoldReward = 21000, DiamondReward = 22000, PotionReward = 13300;

TEST_F(Operations, TheStarterComesDressedWithBoxesAndDiamonds)
{
    // Only signs in, since MakeAccount would already supply a hero.
    SignIn();
    const auto packet = Ask(&Manager::TutorialSelectCharacter, eCharacterID::Ariel);
    const UserDB user = Stored<UserDB>();
    EXPECT_EQ(packet.Dia, 1100);
    EXPECT_EQ(user.Diamond, 1100);
    EXPECT_EQ(user.ClearTutorialChapter, 10);
    EXPECT_EQ(user.CharacterList, packet.Character.GUID + ",");
    // The hero is looked up through the player's current GUID, so this ties three things together:
    // the player's row, the hero's row and the weapon in the packet.
    EXPECT_EQ(Stored<CharacterDB>(ByGUID(user.CurrCharacterGUID)).WeaponGUID, packet.Weapon->GUID);
    // One weapon and the armour pieces are stored as worn, so they do not show up in the bag.
    EXPECT_EQ(StoredRows<EquipItemDB>({{"IsWear", true}}).size(), 5u);
    EXPECT_EQ(packet.RewardList.at(0).ItemCode, HIGHCLASS_WEAPONBOX_CODE);
    EXPECT_EQ(StoredCount(HIGHCLASS_WEAPONBOX_CODE), 10);
    EXPECT_EQ(StoredCount(HIGHCLASS_ARMORBOX_CODE), 10);
}

// One row's update and a transaction each say in the log which they were, even where the transaction has one entry.
TEST_F(Operations, AFailedWriteIsLoggedAsTheKindOfWriteItWas)
{
    MakeAccount();
    const std::string hero = Stored<CharacterDB>().GUID, earring = StoreEquip(Earring)->GUID;
    const char* const update = "UpdateDB Failed: UserDB \n 503";
    const char* const transaction = "TransactionWrite Failed: 503";
    struct Case {
        std::function<bool()> Write;
        int FailedRequest; // the write, after the reads it makes first
        const char* Logged;
    };
    // The number is the position of the write among the operation's requests. ChangeSkill makes
    // two others first, so its write is the third; failing an earlier one would log something else
    // than a failed transaction.
    const Case cases[] = {
        {[this] { return Ask(&Manager::ChangePlayerName, "Renamed").IsSuccess(); }, 1, update},
        {[&] {
             return Ask(&Manager::ChangeCharacterAccessoriesItem, eAccessoriesKind::Earring, hero, "", earring)
                 .IsSuccess();
         },
         1, transaction},
        {[this] { return Ask(&Manager::ChangeSkill, eNetworkButtonID::Swipe, 11).IsSuccess(); }, 3, transaction},
        {[this] { return Ask(&Manager::PurchaseBattlepass, eBattlepassKind::Premium).IsSuccess(); }, 1, transaction},
    };
    for (const auto& [write, failedRequest, logged] : cases) {
        SCOPED_TRACE(logged);
        // A fresh capture for each case, so that exactly one error, the one from this write, may
        // be in it.
        const LogCapture log;
        Client().Faults().FailNth(failedRequest);
        EXPECT_FALSE(write());
        EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr(logged)));
    }
}

TEST_F(Operations, WearingAPieceReturnsTheOldOneToTheBag)
{
    MakeAccount();
    const CharacterDB before = Stored<CharacterDB>();
    const std::string earring = StoreEquip(Earring)->GUID, spear = StoreEquip(Spear)->GUID;
    const std::string gloves = StoreEquip(Gloves)->GUID;
    Ask(&Manager::ChangeCharacterAccessoriesItem, eAccessoriesKind::Earring, before.GUID, "", earring);
    Ask(&Manager::ChangeCharacterWeaponItem, spear);
    Ask(&Manager::ChangeCharacterArmorItem, gloves, 7);
    // An unknown GUID is refused, and the checks below show that the spear stays in the hero's
    // hand.
    EXPECT_FALSE(Ask(&Manager::ChangeCharacterWeaponItem, "sold").IsSuccess());

    // Dresses the hero from the stored rows, so the result does not depend on what the models
    // hold.
    const CharacterPacket hero = Dress(StoredRows<CharacterDB>()).ArrCharacterPacket.at(0);
    EXPECT_EQ(hero.Weapon.value().GUID, spear);
    EXPECT_EQ(hero.Gloves.value().GUID, gloves);
    EXPECT_EQ(hero.Earring.value().GUID, earring);
    EXPECT_FALSE(hero.Ring || hero.Necklace);
    // LoadEquipItemDB returns only pieces that are not worn. The old weapon and gloves are back in
    // the bag, and there is no accessory because the earring is worn and replaced nothing.
    EXPECT_EQ(Ask(&Manager::LoadEquipItemDB, eItemCategory::Weapon).ArrEquipItem.at(0).GUID, before.WeaponGUID);
    EXPECT_EQ(Ask(&Manager::LoadEquipItemDB, eItemCategory::Armor).ArrEquipItem.at(0).GUID, before.GlovesGUID);
    EXPECT_TRUE(Ask(&Manager::LoadEquipItemDB, eItemCategory::Accessories).ArrEquipItem.empty());
}

TEST_F(Operations, StatPointsAreSpentAndBoughtBackAtARisingPrice)
{
    // Prices by number of resets: 20 diamonds for the first, 50 for the second.
    UseTable<CharacterStatusInitSO>("1,20\n2,50\n");
    MakeAccount(0, 200);
    Store<CharacterDB>({{"BonusPoint", 10}});
    const std::string guid = Models::CurrentHero().GUID;
    using enum eCharacterStatusID;
    Ask(&Manager::AddCharacterStatPoint, guid,
        std::map<eCharacterStatusID, int>{{Hp, 2}, {Defence, 3}, {MoveSpeed, 1}});
    const CharacterDB hero = Stored<CharacterDB>();
    // Two points for Hp and one for MoveSpeed come off the ten, leaving 7. The three asked for
    // under Defence are not charged.
    EXPECT_EQ(std::tuple(hero.HpPoint, hero.MoveSpeedPoint, hero.BonusPoint), std::tuple(2, 1, 7));

    // From 200 diamonds the resets take 20, 50 and 50 again: past the end of the table the last
    // price stays. The later resets find no spent points, yet they still cost diamonds and leave
    // the bonus at 10.
    for (const int diamondsLeft : {180, 130, 80}) {
        const auto reset = Ask(&Manager::InitCharacterStat, guid);
        EXPECT_EQ(std::tuple(reset.Dia, reset.BonusPoint), std::tuple(diamondsLeft, 10));
    }
    EXPECT_EQ(Stored<CharacterDB>().HpPoint, 0);
}

TEST_F(Operations, AwakeningSkillsAndSkinsReachTheHero)
{
    MakeAccount(900, 500);
    // Awakening starts from level 100 here and leaves the hero at 101, with the experience that
    // the table gives for level 100.
    Store<CharacterDB>({{"Level", 100}});
    Ask(&Manager::CharacterAwakening, Models::CurrentHero(), 400);
    Ask(&Manager::ChangeSkill, eNetworkButtonID::Swipe, 11);
    Ask(&Manager::ChangeSkill, eNetworkButtonID::DoubleTab, 22);
    // The Attack button must not disturb the other two: Swipe still holds 11 and DoubleTab 22
    // afterwards.
    Ask(&Manager::ChangeSkill, eNetworkButtonID::Attack, 33);
    Ask(&Manager::PurchaseCharacterSkinCode, 10001);
    Ask(&Manager::ChangeSkinCode, 10001);

    const CharacterDB hero = Stored<CharacterDB>();
    const UserDB user = Stored<UserDB>();
    EXPECT_EQ(std::tuple(hero.Level, hero.AwakeningCount, hero.Exp),
              std::tuple(101, 1, _characters.GetCharacterExp(100)));
    EXPECT_EQ(std::tuple(hero.SwipeSkillCode, hero.DoubletabSkillCode, hero.SkinCode), std::tuple(11, 22, 10001));
    // The awakening took its 400 gold from 900, and the skin cost 300 of the 500 diamonds.
    EXPECT_EQ(std::tuple(user.Gold, user.Diamond), std::tuple(500, 200));
    EXPECT_EQ(user.CharacterSkinCodeList, "10000,20000,30000,40000,50000,10001,");
    // The models must show the purchase and the new skin without a reload.
    EXPECT_EQ(User().GetWealth(eWealthID::Diamond), 200);
    EXPECT_EQ(Models::CurrentHero().SkinCode, 10001);
}

TEST_F(Operations, TheStoreTakesThePriceOrWritesNothing)
{
    // After the name come the currency, the price, the reward code and the amount. Currency 2
    // takes diamonds and 1 takes gold, so the first product sells 1000 gold for 80 diamonds and
    // the second 2 potions for 100 gold.
    UseTable<ShopSO>("shop_gold_1000,2,80,21000,1000,Gold,\nshop_etc_healpotion,1,100,13300,2,Item,\n");
    // One gold short of three potion purchases and one diamond short of the gold.
    MakeAccount(299, 79);
    const Json before = StoredState();
    EXPECT_FALSE(Ask(&Manager::PurchaseWealth, "shop_gold_1000").IsSuccess());
    EXPECT_FALSE(Ask(&Manager::PurchaseWealth, "shop_nothing").IsSuccess());
    // Three would cost 300 of 299 gold. The negative count must not pay the player, and the
    // largest int must be refused although its price, times 100, no longer fits in an int.
    for (const int count : {3, -1, 0x7fffffff})
        EXPECT_FALSE(Ask(&Manager::PurchaseGeneralItem, "shop_etc_healpotion", count).IsSuccess()) << count;
    EXPECT_FALSE(Ask(&Manager::PurchaseBattlepass, eBattlepassKind::Free).IsSuccess());
    EXPECT_EQ(StoredState(), before);

    Store<UserDB>({{"Gold", 300}, {"Diamond", 80}});
    // With exactly the price in hand the purchase goes through: 3 times 100 gold leaves 0, and 3
    // times 2 potions makes 6.
    const auto potions = Ask(&Manager::PurchaseGeneralItem, "shop_etc_healpotion", 3);
    EXPECT_EQ(std::tuple(potions.Gold, potions.GeneralItemCount), std::tuple(0, 6));
    EXPECT_EQ(StoredCount(HEALPOTION_CODE), 6);
    const auto gold = Ask(&Manager::PurchaseWealth, "shop_gold_1000");
    EXPECT_EQ(std::tuple(gold.Gold, gold.Diamond), std::tuple(1000, 0));
    EXPECT_EQ(Stored<UserDB>().Gold, 1000);
}

TEST_F(Operations, AFreeBoxStampsItsTimerAndAPaidOneDrawsFromItsTable)
{
    UseTable<ShopSO>(
        "shop_etc_upscale_equipbox,2,80,13002,1,Item,\nshop_etc_upscale_armorbox,2,100,13003,1,Item,\n"
        "shop_etc_upscale_weaponbox,2,120,13004,1,Item,\nshop_etc_upscale_armorbox_10,2,900,13005,1,Item,\n");
    MakeAccount(0, 900);
    RewardTimeDB times = Stored<RewardTimeDB>();
    using enum eProductKey;
    // Each free box with the timer column it stamps and the item category it must draw from, where
    // 0 means that the category is not checked.
    const std::tuple<eProductKey, std::string RewardTimeDB::*, int> gifts[] = {
        {shop_etc_upscale_equipbox, &RewardTimeDB::HighclassBoxDateTime, 0},
        {shop_etc_upscale_armorbox, &RewardTimeDB::HighclassArmorBoxDateTime, 2},
        {shop_etc_upscale_weaponbox, &RewardTimeDB::HighclassWeaponBoxDateTime, 1},
    };
    for (const auto& [key, column, category] : gifts) {
        SCOPED_TRACE(EnumName(key));
        const auto gift = Ask(&Manager::PurchaseEquipBox, key, true);
        EXPECT_EQ(gift.Diamond, 900);
        ASSERT_EQ(gift.ArrEquipItem.size(), 1u);
        if (category)
            EXPECT_EQ(gift.ArrEquipItem[0].Category, category);
        // The dates are compared as text, which orders them correctly because they run from year
        // to second at fixed widths.
        EXPECT_GT(gift.LastRewardTime, times.*column);
        // The expected row takes over just this one column, so the comparison of the whole row
        // fails if another timer was stamped too.
        times.*column = gift.LastRewardTime;
        EXPECT_EQ(Stored<RewardTimeDB>().ToParam(), times.ToParam());
    }

    // Leaves out worn pieces, as the starter's armour is of the same category.
    const auto armour = [] { return StoredRows<EquipItemDB>({{"Category", 2}, {"IsWear", false}}).size(); };
    const std::size_t armourBefore = armour();
    const auto ten = Ask(&Manager::PurchaseEquipBox, eProductKey::shop_etc_upscale_armorbox_10, false);
    // A paid purchase spends all 900 diamonds and returns no reward time; the timers stay as the
    // free boxes left them.
    EXPECT_EQ(std::tuple(ten.Diamond, ten.LastRewardTime), std::tuple(0, ""));
    EXPECT_EQ(armour(), armourBefore + 10);
    EXPECT_EQ(Stored<RewardTimeDB>().ToParam(), times.ToParam());
}

TEST(StoreBoxes, TheLastDigitOfTheRewardCodePicksTheDraws)
{
    using enum eProbabilityName;
    // The position in the list is the last digit of the code. Digits 5 and 6 draw ten times, and 7
    // to 9 share the ten free draws.
    const std::pair<eProbabilityName, int> draws[] = {{FreeBox, 1},
                                                      {NormalBox, 1},
                                                      {HighClassBox, 1},
                                                      {HighClassArmorBox, 1},
                                                      {HighClassWeaponBox, 1},
                                                      {HighClassArmorBox, 10},
                                                      {HighClassWeaponBox, 10},
                                                      {FreeBox, 10},
                                                      {FreeBox, 10},
                                                      {FreeBox, 10}};
    for (int number = 0; number < std::ssize(draws); ++number) {
        const BackendFunction::BoxDraws box = BackendFunction::GetBoxDraws(13000 + number);
        EXPECT_EQ(std::pair(box.Table, box.Count), draws[number]) << number;
        // A code from the next hundred picks the same table, so 13103 draws from the armour table
        // like 13003.
        EXPECT_EQ(BackendFunction::GetBoxDraws(13100 + number).Table, box.Table);
    }
}

TEST_F(Operations, SlotsStaminaAndHeroesHaveTheirPrices)
{
    UseTable<ShopSO>("shop_character_freya,1,700,30004,1,Character,\n");
    MakeAccount(700, 625);
    const auto slots = Ask(&Manager::AddInventorySlot, 2);
    // Two slots cost 300 diamonds together and the next one costs 300 alone, so the price rises
    // with each purchase: 625, 325, 25.
    EXPECT_EQ(std::tuple(slots.TotalDia, slots.TotalSlotCount), std::tuple(325, 30));
    EXPECT_EQ(Ask(&Manager::AddInventorySlot, 1).TotalDia, 25);
    EXPECT_TRUE(Gateway().PurchaseStaminaDefault(40, 25));
    const CharacterDB freya = Ask(&Manager::PurchaseCharacter, "shop_character_freya").CharacterPacket.Character;

    const UserDB user = Stored<UserDB>();
    // Stamina took 20 of the last 25 diamonds, and the hero took all 700 gold. Reward code 30004
    // gives CharacterID 4.
    EXPECT_EQ(std::tuple(user.Gold, user.Diamond, user.Stamina, freya.CharacterID), std::tuple(0, 5, 40, 4));
    EXPECT_EQ(user.CharacterList, fmt::format("{},{},", user.CurrCharacterGUID, freya.GUID));

    const std::string stamp = Gateway().GetStaminaDateTime();
    // The second argument decides whether the stamina's time is renewed: false must leave the old
    // stamp, true sets it to now.
    Gateway().SetStamina(35, false);
    EXPECT_EQ(Gateway().GetStaminaDateTime(), stamp);
    Gateway().SetStamina(15, true);
    EXPECT_EQ(Gateway().GetStaminaDateTime(), Manager::GetNowDateToString());
}

TEST_F(Operations, OpeningBoxesLowersTheStackAndTheLastOneDeletesIt)
{
    MakeAccount(50);
    StoreItems({{Lv1_GOLDBOX_CODE, 2}, {CRAFTING_BOX, 30}, {RING_BLUEPRINT, 1}});
    EXPECT_FALSE(Ask(&Manager::OpenEquipBox, HIGHCLASS_WEAPONBOX_CODE, 7, 1).IsSuccess());
    EXPECT_EQ(Ask(&Manager::OpenEquipBox, HIGHCLASS_WEAPONBOX_CODE, 4, 3).ItemList.size(), 3u);
    // A new account has ten of these boxes. Three were opened and the refused call took none,
    // which leaves 7.
    EXPECT_EQ(StoredCount(HIGHCLASS_WEAPONBOX_CODE), 7);

    const int gained = Ask(&Manager::OpenGoldBox, 50, Lv1_GOLDBOX_CODE, 2).AddGold;
    EXPECT_GT(gained, 0);
    EXPECT_EQ(Stored<UserDB>().Gold, 50 + gained);
    // A stack that reaches zero loses its row, so there is no count at all instead of a 0.
    EXPECT_EQ(StoredCount(Lv1_GOLDBOX_CODE), std::nullopt);

    int total = 0;
    for (const auto& [code, count] : Ask(&Manager::OpenCraftingBox, CRAFTING_BOX, 30).ItemCountDic) {
        // One ring blueprint was in stock before, so its stored count is one above what was drawn;
        // the comparison adds 1 for that code and 0 for the others.
        EXPECT_EQ(StoredCount(code), count + (code == RING_BLUEPRINT));
        total += count;
    }
    EXPECT_EQ(total, 30);
}

TEST_F(Operations, APieceIsReinforcedAndSoldAtItsLevelAndOnlyOnce)
{
    MakeAccount(90'000);
    StoreItems({{STONE_CODE, 9000}});
    const EquipItemPtr spear = StoreEquip(Spear, 3);
    const auto reinforced = Ask(&Manager::Reinforce, *spear);
    // Gold and stones are charged at the old level 3, while the value returned already belongs to
    // level 4.
    EXPECT_EQ(reinforced.NextGold, 90'000 - _items.GetRainforceNeedGoldData(Spear, 3));
    EXPECT_EQ(reinforced.ReinforceValue, _items.GetNextReinforceValue(Spear, 4));
    EXPECT_EQ(StoredCount(STONE_CODE), 9000 - _items.GetRainforceNeedStoneData(Spear, 3));

    const std::vector sale{spear->GUID};
    // The sale pays the price of level 4. The spear object was made at level 3, but the sale is
    // given only its GUID.
    EXPECT_EQ(Ask(&Manager::SellEquipItemProcess, sale).Gold, reinforced.NextGold + _items.GetGoldToSell(Spear, 4));
    const Json after = StoredState();
    // The GUID now names a piece that is gone, so neither a second sale nor dismantling may pay or
    // write anything.
    EXPECT_FALSE(Ask(&Manager::SellEquipItemProcess, sale).IsSuccess());
    EXPECT_FALSE(Ask(&Manager::DismantleEquipItem, std::vector{spear}, 5, 5).IsSuccess());
    EXPECT_EQ(StoredState(), after);
}

TEST_F(Operations, CraftingCostsPerPieceAndDismantlingPaysMaterials)
{
    MakeAccount(7500);
    StoreItems({{EARRING_BLUEPRINT, 2}, {ACCESSORIES_INGREDIENT, 3}, {ABRASIVE, 1200}});
    const auto made = Ask(&Manager::CraftingAccessories, eAccessoriesKind::Earring, 2);
    // Two earrings take 2 blueprints, 2 of 3 ingredients, 1000 abrasive and 7000 gold: 500
    // abrasive and 3500 gold for each.
    EXPECT_EQ(std::tuple(made.BlueprintCnt, made.AccessoriesIngredientCnt, made.AbrasiveCnt, made.Gold),
              std::tuple(0, 1, 200, 500));
    EXPECT_EQ(StoredRows<EquipItemDB>({{"Category", 4}, {"Kind", 1}}).size(), 2u);

    // The new earrings must reach the inventory model before At can find one by its GUID.
    ReloadPlayer();
    const EquipItemPtr piece = User().UserInventory().AccessoriesItems.At(made.AccessoriesItemList.at(0).GUID);
    // The last two arguments are the stones and the abrasive to pay. The 40 bring 200 up to 240,
    // and no stones means that no stone row is created.
    const auto scrap = Ask(&Manager::DismantleEquipItem, std::vector{piece}, 0, 40);
    EXPECT_EQ(scrap.AbrasiveCount, 240);
    EXPECT_EQ(StoredCount(STONE_CODE), std::nullopt);
    EXPECT_EQ(StoredRows<EquipItemDB>({{"Category", 4}}).size(), 1u);
}

TEST_F(Operations, AWinPaysRankAndKillRewardsAndCapsTheCounters)
{
    // The first number is the rank or the number of kills, followed by a reward code and an
    // amount. Code 50000 pays trophies.
    UseTable<ResultRewardRankingSO>("1,21000,200\n1,22000,5\n1,50000,30\n1,13101,1\n1,13100,1\n");
    UseTable<ResultRewardKillSO>("3,21000,999\n4,21000,50\n4,50000,12\n");
    UseTable<UserTrophySO>("1,40\n2,120\n3,260\n");
    MakeAccount(10, 1);
    Models::Game().SetGameMode(eGameMode::BattleRoyal);
    Store<UserDB>({{"RewardPlayCount", 5}, {"RewardKillCount", 28}, {"BattlepassTrophy", 3}});
    StoreItems({{HEALPOTION_CODE, 2}});
    PlayerInfo winner{.KillCnt = 4, .Ranking = 1, .UsePotionCount = 2};
    winner.GetBoxCnts.Add(Lv1_GOLDBOX_CODE, 2);
    // A box that was collected zero times must not leave an empty row behind.
    winner.GetBoxCnts.Add(Lv1_DIABOX_CODE, 0);

    // Rank pays 200 and four kills pay 50; the bonus of 10 percent makes 275. The row for three
    // kills is not added, or its 999 would show.
    EXPECT_EQ(Ask(&Manager::GameResult, winner, 10.0f).AddGold, 275);
    const UserDB user = Stored<UserDB>();
    EXPECT_EQ(std::tuple(user.Gold, user.Diamond), std::tuple(285, 6));
    // 30 trophies for the rank and 12 for the kills make 42, past the 40 that level 1 needs. The
    // pass adds the same 42 to its 3.
    EXPECT_EQ(std::tuple(user.Level, user.CurrTrophy, user.BattlepassTrophy), std::tuple(2, 42, 45));
    EXPECT_EQ(std::tuple(user.TotalPlayCount, user.TotalWin, user.TotalKill), std::tuple(1, 1, 4));
    // Both reward counters stop at their limits: 5 plays stay 5, and 28 plus 4 kills give 30
    // instead of 32.
    EXPECT_EQ(std::tuple(user.RewardPlayCount, user.RewardKillCount), std::tuple(5, 30));
    // Two boxes were picked up in the match, and the ranking table pays one more.
    EXPECT_EQ(StoredCount(Lv1_GOLDBOX_CODE), 3);
    EXPECT_EQ(StoredCount(Lv1_DIABOX_CODE), std::nullopt);
    EXPECT_EQ(StoredCount(HEALPOTION_CODE), std::nullopt);
}

TEST_F(Operations, TeamMatchesCountApartAndExperienceDoublesAtNoon)
{
    UseTable<ResultRewardRankingSO>("1,40000,3\n2,40000,3\n");
    UseTable<ResultRewardKillSO>("9,40000,1\n");
    MakeAccount();
    Models::Game().SetGameMode(eGameMode::Team_3);
    // Hour, rank and the total experience after the match. A match pays 3, but 6 at 11 and 12
    // o'clock, so the total goes 3, 9, 15, 18.
    for (const auto [hour, ranking, experience] : {std::tuple{10, 1, 3}, {11, 2, 9}, {12, 2, 15}, {13, 1, 18}}) {
        _clock.Set(DateTime(2025, 3, 5, hour));
        Ask(&Manager::GameResult, PlayerInfo{.Ranking = ranking}, 0.0f);
        EXPECT_EQ(Stored<CharacterDB>().Exp, experience) << hour;
        ReloadPlayer();
    }
    const UserDB user = Stored<UserDB>();
    // Four team matches with two first places; the counters for other matches stay at zero.
    EXPECT_EQ(std::tuple(user.TotalTeamPlayCount, user.TotalTeamPlayWin), std::tuple(4, 2));
    EXPECT_EQ(std::tuple(user.TotalPlayCount, user.TotalWin), std::tuple(0, 0));
}

TEST_F(Operations, SurvivalRunsWithoutAbrasiveKeepOneRowForIt)
{
    MakeAccount(5, 1);
    // The first run creates a row of 0, the second keeps it, and the third raises it to 7.
    // Elsewhere a stack of zero has no row, so an exact 0 is expected here instead of no count.
    for (const int abrasive : {0, 0, 7}) {
        Ask(&Manager::SurvivalGameResult, SurvivalRewardInfoData{.Gold = 10, .Abrasive = abrasive, .Dia = 2});
        EXPECT_EQ(StoredCount(ABRASIVE), abrasive);
        ReloadPlayer();
    }
    EXPECT_EQ(std::tuple(Stored<UserDB>().Gold, Stored<UserDB>().Diamond), std::tuple(35, 7));
}

TEST_F(Operations, LobbyRewardsFollowTheirCounters)
{
    MakeAccount();
    // The reward depends on how many advertisements were watched before. The third claim still
    // succeeds but pays nothing, so the stack stays at 2.
    for (const auto [box, count] : {std::pair{HIGHCLASS_BOX_CODE, 1}, {FREEBOX_CODE, 2}, {FREEBOX_CODE, 0}}) {
        const auto packet = Ask(&Manager::GetRewardByAdCount);
        EXPECT_EQ(std::tuple(packet.GeneralItemCode, packet.Count), std::tuple(box, count));
        ReloadPlayer();
    }
    EXPECT_EQ(StoredCount(FREEBOX_CODE), 2);

    Store<UserDB>({{"RewardPlayCount", 5}});
    std::vector<bool> wasPaid;
    for (int claim = 0; claim < 2; ++claim) {
        // The callback gets a null pointer when there is nothing to claim, and the pointer turns
        // into false here. The first claim uses up the five plays, so the second is not paid.
        Gateway().GetRewardByPlayCount([&](const RewardByCountPacket* packet) { wasPaid.push_back(packet); });
        Step();
    }
    EXPECT_THAT(wasPaid, testing::ElementsAre(true, false));
    // One box came from the first advertisement and one from the claim for plays.
    EXPECT_EQ(StoredCount(HIGHCLASS_BOX_CODE), 2);
}

TEST_F(Operations, AnAdvertisedProductPaysAndStampsOnlyItsOwnTimer)
{
    UseTable<ShopSO>("shop_gold_ad,4,0,21000,300,Gold,\nshop_dia_ad,4,0,22000,10,Diamond,\n");
    MakeAccount(5, 7);
    const RewardTimeDB before = Stored<RewardTimeDB>();
    const auto gold = Ask(&Manager::GetRewardByAdShopItem, "shop_gold_ad");
    EXPECT_EQ(std::tuple(gold.Gold, gold.Dia), std::tuple(305, 7));
    // The expected row starts as a copy of the old one and takes over one stamp per claim, so a
    // stamp in a wrong column shows up.
    RewardTimeDB expected = before;
    expected.StoreGoldRewardAdDateTime = gold.LastRewardTime;
    EXPECT_EQ(Stored<RewardTimeDB>().ToParam(), expected.ToParam());

    const auto diamonds = Ask(&Manager::GetRewardByAdShopItem, "shop_dia_ad");
    EXPECT_EQ(std::tuple(diamonds.Gold, diamonds.Dia), std::tuple(305, 17));
    expected.StoreDiaRewardAdDateTime = diamonds.LastRewardTime;
    EXPECT_EQ(Stored<RewardTimeDB>().ToParam(), expected.ToParam());
    // Without this check, a claim that handed back the old time and stamped nothing would pass the
    // comparison above.
    EXPECT_NE(diamonds.LastRewardTime, before.StoreDiaRewardAdDateTime);
}

TEST_F(Operations, ClaimsAreStoredWithWhatTheyPay)
{
    // A step number is followed by three pairs of code and amount. The Premium pass pays the
    // middle pair: 15 diamonds for step 1 and 4 potions for step 2.
    UseTable<BattlepassRewardSO>("1,21000,1,22000,15,21000,1\n2,21000,1,13300,4,21000,1\n");
    MakeAccount(0, 1);
    EXPECT_EQ(Ask(&Manager::GetBattlepassReward, eBattlepassKind::Premium, 2).GeneralItemDic.At(HEALPOTION_CODE), 4);
    EXPECT_EQ(Ask(&Manager::GetBattlepassReward, eBattlepassKind::Premium, 1).AddDia, 15);
    // The account's 1 diamond, the 15 from the pass and the 4 from the quest make 20.
    EXPECT_EQ(Ask(&Manager::GetQuestReward, eQuestCategory::Weekly, "30000_1_1_0", DiamondReward, 4).Dia, 20);
    // Steps are listed in the order they were claimed, so claiming 2 before 1 is allowed. The free
    // pass keeps its own list.
    EXPECT_EQ(Stored<UserDB>().PremiumBattlepassRewardList, "2,1,");
    EXPECT_EQ(Stored<UserDB>().FreeBattlepassRewardList, "");
    EXPECT_EQ(Stored<QuestDB>().WeeklyQuestDataList, "30000_1_1_0");
}

TEST_F(Operations, AMailPaysOnceAndSumsRepeatedItems)
{
    MakeAccount(1, 2);
    SendMail({.Type = Protocol::eMailType::Rank, .Title = "Ranked"});
    SendMail(
        {.Title = "Gift", .Rewards = {{PotionReward, 2}, {GoldReward, 1000}, {DiamondReward, 50}, {PotionReward, 3}}});
    // A local copy of the list, so the mail referred to below stays valid while it is received
    // twice.
    const std::vector<GetPostData> posts = Gateway().GetPostList();
    ASSERT_EQ(posts.size(), 2u);
    // The newest mail comes first, so the ranked one, sent earlier, is second.
    EXPECT_EQ(std::tuple(posts[1].title, posts[1].PostType), std::tuple("Ranked", ePostType::Rank));
    const GetPostData& mail = posts.at(0);
    const auto packet = Ask(&Manager::ReceivePost, mail.PostType, mail.inDate);
    EXPECT_EQ(std::tuple(packet.IsReward, packet.Gold, packet.Dia), std::tuple(true, 1001, 52));
    EXPECT_FALSE(Ask(&Manager::ReceivePost, mail.PostType, mail.inDate).IsSuccess());
    // The two potion entries, 2 and 3, end up in one stack of 5, and the refused second claim adds
    // nothing to it.
    EXPECT_EQ(StoredCount(HEALPOTION_CODE), 5);
    EXPECT_EQ(Stored<UserDB>().Gold, 1001);
}

} // namespace
} // namespace Velk::Mobile
