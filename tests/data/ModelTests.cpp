/*
 * Checks the data layer through its public calls: tables parsed from CSV text, the models built on
 * them, and the JSON and database rows that carry a player. A test usually puts its own tables in
 * place with UseTable, then calls LoadModels or MakePlayer, and afterwards reads results through
 * User() or Model<T>(). That order matters because the models take their content from the tables
 * when they load. Messages are caught in an Inbox that must exist before the call that sends them,
 * while the fixture supplies the clock and the error log. Expected numbers are worked out from the
 * short rows in the test itself.
 */
#include "core/Messages.h"
#include "data/EnumExtention.h"
#include "data/Messages.h"
#include "data/characters/AIDataModel.h"
#include "data/characters/SkillDataModel.h"
#include "data/player/GameDataModel.h"
#include "data/rewards/BattlepassDataModel.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "data/rewards/ShopDataModel.h"
#include "data/tables/CharacterTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MiscTables.h"
#include "engine/device/Preferences.h"
#include "support/GameDataTest.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using DataModels = GameDataTest;

// A store row for a product or a tab that the game does not know would otherwise be sold as another.
TEST_F(DataModels, AStoreRowNamesAProductAndATabOfTheGame)
{
    EXPECT_THAT(
        [] { UseTable<ShopSO>("shop_gold_1000,2,80,21000,1000,Gold,icon\nshop_gold_999,2,80,21000,1000,Gems,"); },
        ThrowsMessage<FatalError>(
            HasSubstr("test.csv:3: field 1: \"shop_gold_999\" is no member of eProductKey (column ProductKey)")));
}

TEST_F(DataModels, BrokenTablesNameFileLineAndReason)
{
    // Matches a part of the message only, so the wording around file, line and reason may change
    // freely.
    const auto failsWith = [](const char* text) { return ThrowsMessage<FatalError>(HasSubstr(text)); };
    EXPECT_THAT([] { UseTable<UserTrophySO>("1,10\n2,lots"); }, failsWith("test.csv:3: field 2: \"lots\""));
    EXPECT_THAT([] { UseTable<UserTrophySO>("1,10\n1,20"); }, failsWith("test.csv:3: the key 1 is repeated"));
    // The range runs backwards, from 9 down to 3, and is refused on loading instead of when a
    // value is first drawn from it.
    EXPECT_THAT([] { UseTable<WealthBoxOpenSO>("1,,9_3"); }, failsWith("test.csv:2: field 3: the range"));
    EXPECT_THAT([] { UseTable<ShopSO>("key,1,2"); }, failsWith("test.csv:2: 3 cells under 7 columns"));
    EXPECT_THAT([] { UseTable<ShopSO>("shop_dia_80,1,4000,22000,80,Diamond,\nshop_dia_80,2,9,22000,800,Diamond,"); },
                failsWith("test.csv:3: field 1: shop_dia_80 is listed twice (column ProductKey)"));
    // The thousands of a skill code tell its button: 1500 and 2000 may both be starting skills of
    // hero 0, but 1501 meets 1500 on the same button.
    EXPECT_THAT([] { UseTable<CharacterSkillSO>("0,1500,true\n0,2000,true\n0,1501,true"); },
                failsWith("test.csv:4: field 3: hero 0 has a starting skill of that button already"));

    // The asset is looked up by the name of the type, so a type declared here has no table behind
    // it.
    struct UnshippedSO : IntIntTable {};
    EXPECT_THAT([] { Util::GetTableAsset<UnshippedSO>(); }, failsWith("TableAssets/UnshippedSO"));

    // A line that is only a caption is skipped, and the rows keep the order of the file: key 3
    // stays ahead of key 1.
    UseTable<UserTrophySO>("3,30\nA caption\n1,10");
    EXPECT_THAT(Util::GetTableAsset<UserTrophySO>().Datas, ElementsAre(Pair(3, 30), Pair(1, 10)));
}

// Columns are matched by name, so their order is free, but the set of names must be exact.
TEST_F(DataModels, TablesAreReadByTheNamesInTheirHeader)
{
    // Calls Read directly, since here the header itself is under test and has to come from the
    // text.
    const auto read = [](std::string_view text) {
        CharacterStatusSO table;
        table.Read("CharacterStatusSO.csv", text);
        return table.Datas;
    };
    // Atk and CharacterID have changed places with the usual order. Read by position, the row
    // would give hero 44 an Hp of 0 and an Atk of 380.
    const auto rows = read("Atk,CharacterID,Hp,Def,AtkSpd,AtkRange,SightRange,MoveSpd,CriticalPercent\n"
                           "44,0,380,0,1.3,8.5,8.5,195,8\n");
    // Stops the test here if no row was read, because the next lines index the first one.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Hp, 380);
    EXPECT_EQ(rows[0].Atk, 44);

    const auto failsWith = [](const char* text) { return ThrowsMessage<FatalError>(HasSubstr(text)); };
    // Names are compared with their case, so HP does not stand for Hp.
    const char* misspelt = "CharacterID,HP,Atk,Def,AtkSpd,AtkRange,SightRange,MoveSpd,CriticalPercent\n";
    EXPECT_THAT([&] { read(misspelt); }, failsWith("CharacterStatusSO.csv:1: column 2, \"HP\", is none of"));
    const char* extra = "CharacterID,Hp,Atk,Def,AtkSpd,AtkRange,SightRange,MoveSpd,CriticalPercent,Luck\n";
    EXPECT_THAT([&] { read(extra); }, failsWith("CharacterStatusSO.csv:1: column 10, \"Luck\", is none of"));
    const char* repeated = "CharacterID,Hp,Atk,Def,AtkSpd,AtkRange,SightRange,MoveSpd,CriticalPercent,Hp\n";
    EXPECT_THAT([&] { read(repeated); }, failsWith("CharacterStatusSO.csv:1: column 10, \"Hp\", is repeated"));
    const char* missing = "\nCharacterID,Hp,Atk,Def,AtkSpd,AtkRange,SightRange,MoveSpd\n";
    EXPECT_THAT([&] { read(missing); },
                failsWith("CharacterStatusSO.csv:2: the column \"CriticalPercent\" is missing"));
    // The field number follows the file, not the declared order: CharacterID is the second cell
    // here, so "fast" is field 2.
    const char* moved = "Hp,CharacterID,Atk,Def,AtkSpd,AtkRange,SightRange,MoveSpd,CriticalPercent\n"
                        "0,fast,44,0,1.3,8.5,8.5,195,8\n";
    EXPECT_THAT([&] { read(moved); }, failsWith("CharacterStatusSO.csv:2: field 2: \"fast\" is no whole number (column "
                                                "CharacterID)"));
}

// Loading calls back before it returns, which is why the counter can be read straight after the
// calls.
TEST_F(DataModels, ModelsComeAndGo)
{
    EXPECT_EQ(DataModelManager::Find<UserDataModel>(), nullptr);
    MakePlayer();
    // MakePlayer has already loaded the models, so this second request must not run its callback.
    DataModelManager::LoadAsyncRegistDataModel([] { ADD_FAILURE() << "loaded twice"; });

    int completions = 0;
    // The callback runs before the model can be found, so a callback must not look up the model it
    // was waiting for.
    DataModelManager::LoadAsyncDataModel<BattlepassDataModel>([&] {
        EXPECT_FALSE(DataModelManager::IsExistDataModel<BattlepassDataModel>());
        ++completions;
    });
    // Asking for a model that is already there still completes, otherwise a caller waiting for it
    // would hang.
    DataModelManager::LoadAsyncDataModel<BattlepassDataModel>([&] { ++completions; });
    EXPECT_EQ(completions, 2);

    // The login type outlives the model: after unloading and loading again the name and the hero
    // are gone, but Google is still set.
    EXPECT_EQ(User().GetLoginType(), eLoginType::None);
    User().SetLoginType(eLoginType::Google);
    DataModelManager::UnloadDataModel<UserDataModel>();
    EXPECT_EQ(DataModelManager::Find<UserDataModel>(), nullptr);
    DataModelManager::LoadAsyncDataModel<UserDataModel>([] {});
    EXPECT_EQ(User().UserInfo().PlayerName, "");
    EXPECT_EQ(User().UserCharacters().CurrentCharacterInfo(), nullptr);
    EXPECT_EQ(User().GetLoginType(), eLoginType::Google);
}

// Spending more than there is leaves 0 and not a negative amount.
TEST_F(DataModels, WalletAndStaminaStopAtTheirLimits)
{
    MakePlayer();
    Inbox<SetWealthTxtMsg> amounts;
    Inbox<UpdateBlacksmithRedDotMsg> badges;
    User().AddWealth(eWealthID::Gold, 300, false);
    User().AddWealth(eWealthID::Diamond, 7, false);
    // 300 less 500 ends at 0. Only this call passes true, and it is the only one to send the text
    // message.
    User().SubWealth(eWealthID::Gold, 500, true);
    ASSERT_THAT(amounts.Records, ElementsAre(Field(&SetWealthTxtMsg::Value, 0)));
    EXPECT_THAT(badges.Records, SizeIs(2));

    // Sets 18 and binds a reference to the stored field, so later changes show through it. It
    // stays valid only as long as the user model is loaded.
    int& stamina = User().UserInfo().Stamina = 18;
    // 18 and 3 would make 21, but this way of adding stops at 20.
    EXPECT_TRUE(User().AddStaminaLimit(3));
    EXPECT_EQ(stamina, 20);
    User().AddStamina(3);
    // False does not mean refused. The 18 points are taken all the same, or taking 9 more below
    // could not bring the value down to 0.
    EXPECT_FALSE(User().SubStamina(18));
    EXPECT_TRUE(User().IsEnoughStamina());
    User().SubStamina(9);
    EXPECT_EQ(stamina, 0);
}

// The bag holds 20 slots here. The 7 potions share one slot and the 14 loose pieces take one each,
// which leaves 5; what the hero wears takes none.
TEST_F(DataModels, StacksAndUnwornPiecesFillTheBag)
{
    MakePlayer();
    GiveItems(Constants::HEALPOTION_CODE, 4);
    GiveItems(Constants::HEALPOTION_CODE, 3);
    EXPECT_EQ(User().GetGeneralItemCount(Constants::HEALPOTION_CODE), 7);
    // A match takes at most 5 of the 7 potions.
    EXPECT_EQ(User().GetUsePotionCnt(), 5);
    for (int i = 0; i < 14; ++i)
        User().AddEquipItem(MakeEquip(i % 2 ? 100000000 : 200000000));

    Inbox<ShowAlertMsg> alerts;
    // Both calls add up to 6 and differ only in the order of the arguments, so the two must not be
    // swapped.
    EXPECT_FALSE(User().IsFullInventory(1, 5));
    EXPECT_TRUE(User().IsFullInventory(5, 1));
    EXPECT_TRUE(User().IsEnoughInventoryCapacity(5));
    EXPECT_FALSE(User().IsEnoughInventoryCapacity(6));
    // The four checks above raise a single alert between them.
    EXPECT_THAT(alerts.Records, ElementsAre(Field(&ShowAlertMsg::AlertID, eAlertID::Failed)));

    // Using up the whole stack frees its slot and removing one armor piece frees another: 5 + 2 =
    // 7.
    User().SubGeneralItem(Constants::HEALPOTION_CODE, 7);
    User().RemoveEquipItem(eItemCategory::Armor, User().UserInventory().ArmorItems.begin()->second->GUID);
    EXPECT_EQ(User().GetInventoryCapacity(), 7);
}

// An equipment code reads from the left as kind, rank, number and set: 202102030 is 202 for shoes,
// 1 for the rank, 02 for the number and 03 for the set. The checks run while compiling, so the
// decoders must stay constexpr.
TEST_F(DataModels, ItemsAreDecodedFromCodeAndRow)
{
    static_assert(ItemDataModel::ItemCodeToArmorKind(202102030) == eArmorKind::Shoes);
    static_assert(ItemDataModel::ItemCodeToRank(202102030) == eItemRank::Magic);
    static_assert(ItemDataModel::ItemCodeToNumber(202102030) == 2 && ItemDataModel::ItemCodeToSetCode(202102030) == 3);

    // The values are totals per level, not steps to add up: level 3 takes the third one, 6, and
    // not 1 + 3 + 6.
    UseTable<EquipReinforceSO>("100000000,,1,3,6,10,15,21,28,36,45,55");
    LoadModels();
    // Only entries of the form code_value are kept, so the empty one, "2003" and "1_2_3" drop out.
    // The last digit of an option code is cut off: 1013 becomes option 101, whose first digit
    // gives the category and whose last gives the stat, 1.
    const EquipItemPtr spear = MakeEquip(100000000, 3, "1013_25,,2003,1_2_3,6033_4.5,");
    EXPECT_EQ(spear->TotalValue(), spear->StartValue + 6);
    EXPECT_THAT(spear->OptionDataList, ElementsAre(OptionData{eOptionCategory::Stat, 1, 101, 25},
                                                   OptionData{eOptionCategory::Kill, 3, 603, 4.5f}));
    EXPECT_EQ(Util::GetRewardItemSpriteName(Constants::HIGHCLASS_ARMORBOX_10), "item_icon_highclassarmorbox_10");
    // A code without a text of its own gives the bare prefix instead of an error.
    EXPECT_EQ(Model<ItemDataModel>().ItemCodeToInfo(7), "item_info_");
}

// Follows one hero through putting on and taking off set pieces. Totals are worked out from what
// is worn at the time of the call, so nothing has to be refreshed in between.
TEST_F(DataModels, SumsFollowWhatAHeroWears)
{
    using enum eCharacterStatusID;
    // After the set code come the options for one, two, three, four and five worn pieces, and the
    // steps reached add up. Three pieces give 101_20 and 101_1, so 21 for stat 1, and 103_5, so 5
    // for stat 3. The 999 would show if a step were counted too early.
    UseTable<SetItemSO>("03,empty,101_20,101_1/103_5,empty,100_999");
    const CharacterInfoPtr hero = MakePlayer();
    // The helmet's own value is taken out first, because the hero already wears one that is about
    // to be replaced.
    const float bareHp = CharacterDataModel::GetStatusValueFloatTotal(*hero, Hp) - hero->HelemetData->TotalValue();
    const float speed = CharacterDataModel::GetStatusValueFloat(*hero, MoveSpeed);

    const std::vector<int> set = Model<ItemDataModel>().SetItemAdmin().GetItemCodeList(3);
    // Swaps in the set's piece of the given kind, with optional rolled options. The search result
    // is used unchecked, so the set must have a piece of that kind. The old piece comes off before
    // the new one goes on.
    const auto wear = [&](eArmorKind kind, std::string options = {}) {
        const int code = *std::ranges::find(set, 200 + ToInt(kind), [](int member) { return member / 1000000; });
        CharacterDataModel::ReleaseArmorItem(*hero, kind);
        CharacterDataModel::EquipArmorItem(*hero, kind, MakeEquip(code, 0, options));
    };
    // Option 100 adds a flat 30 to Hp, while option 106 is a percentage: 10 multiplies the speed
    // by 1.1.
    wear(eArmorKind::Helmet, "1003_30,1063_10,");
    EXPECT_EQ(CharacterDataModel::GetStatusValueFloatTotal(*hero, Hp), bareHp + hero->HelemetData->TotalValue() + 30);
    EXPECT_FLOAT_EQ(CharacterDataModel::GetStatusValueFloatTotal(*hero, MoveSpeed), speed * 1.1f);
    EXPECT_THAT(CharacterDataModel::GetSetItemOptionDatas(*hero), IsEmpty());
    EXPECT_TRUE(Util::CheckEquipSetItem(hero->HelemetData->Code));

    wear(eArmorKind::Body);
    wear(eArmorKind::Shoes);
    EXPECT_EQ(CharacterDataModel::GetSetItemOptionDatas(*hero),
              (OptionTotals{{eOptionCategory::Stat, {{1, 21}, {3, 5}}}}));

    // With the helmet off two set pieces remain, its speed bonus is gone, and the speed is exactly
    // the bare value again.
    const EquipItemPtr helmet = CharacterDataModel::ReleaseArmorItem(*hero, eArmorKind::Helmet);
    EXPECT_FALSE(Util::CheckEquipSetItem(helmet->Code));
    EXPECT_EQ(CharacterDataModel::ActiveSetOptionCount(*hero, 3), 2);
    EXPECT_EQ(CharacterDataModel::GetStatusValueFloatTotal(*hero, MoveSpeed), speed);
    // Taking something off an empty slot gives null and is no error.
    EXPECT_EQ(CharacterDataModel::ReleaseAccessoriesItem(*hero, eAccessoriesKind::Ring), nullptr);
}

// What ToJson writes must read back the same, and a text with a single impossible value must be
// refused as a whole.
TEST_F(DataModels, AHeroSurvivesTheJourneyAndAForgeryDoesNot)
{
    const CharacterInfoPtr hero = MakePlayer(eCharacterID::Freya);
    CharacterDataModel::EquipAccessoriesItem(*hero, eAccessoriesKind::Ring, MakeEquip(400200000, 2, "5002_0.37,"));
    const std::string text = hero->ToJson();
    const CharacterInfoData copy = *CharacterInfoData::FromJson(text);
    EXPECT_EQ(copy.ToJson(), text);
    EXPECT_EQ(copy.Status, hero->Status);
    EXPECT_EQ(copy.GetTime, hero->GetTime);
    EXPECT_EQ(copy.RingData->OptionDataList, hero->RingData->OptionDataList);
    EXPECT_EQ(copy.EarringData, nullptr);

    // One past the last hero, the smallest number that names none.
    const int noHero = static_cast<int>(EnumCount<eCharacterID>());
    // Each entry breaks one rule: a range, a type, a size or a required part. Level 401 is just
    // over the cap of 400. A null weapon is refused although the null earring above is fine,
    // because a hero must have a weapon.
    const std::pair<const char*, Json> forgeries[] = {
        {"/CharacterID", noHero}, {"/Level", "high"},         {"/Level", 401},        {"/Exp", 1e300},
        {"/WeaponData", nullptr}, {"/Status", Json::array()}, {"/RingData/Rank", -1}, {"/GUID", std::string(500, 'x')},
        {"/OptionValues", 3},
    };
    for (const auto& [path, value] : forgeries) {
        // Starts from the sound text each time, so that a refusal can only come from the one value
        // replaced.
        Json forged = Json::parse(text);
        forged[Json::json_pointer(path)] = value;
        EXPECT_FALSE(CharacterInfoData::FromJson(forged.dump())) << path;
    }
    // Wrong top-level type, a text cut off in the middle, and nesting 20000 deep, which must be
    // refused without exhausting the stack.
    for (const std::string& junk : {std::string("[]"), text.substr(0, 200), std::string(20000, '[')})
        EXPECT_FALSE(CharacterInfoData::FromJson(junk));
}

// Defaults are not written by merely loading; the settings reach the preferences when they are
// saved.
TEST_F(DataModels, SettingsOutlastARunAndSurviveDamage)
{
    LoadModels();
    EXPECT_EQ(Model<GameDataModel>().GameMode(), eGameMode::Team_5);
    EXPECT_FALSE(Preferences::Has("GameSettingData"));
    Model<GameDataModel>().SetGameMode(eGameMode::Survival);
    Model<GameDataModel>().GameSettingData().IsPush = false;
    Model<GameDataModel>().SaveGameSettingData();

    // The models are built anew here, so the values checked below can only come from the
    // preferences.
    Restart();
    LoadModels();
    GameDataModel& game = Model<GameDataModel>();
    EXPECT_EQ(game.GameMode(), eGameMode::Survival);
    EXPECT_FALSE(game.GameSettingData().IsPush);
    EXPECT_TRUE(game.GameSettingData().IsBGM);

    // A text cut off in the middle brings back the defaults, here IsPush as true, and logs one
    // error instead of failing.
    Preferences::SetText("GameSettingData", "{\"IsPush\":fal");
    game.LoadGameSettingData();
    EXPECT_TRUE(game.GameSettingData().IsPush);
    EXPECT_THAT(_log.Errors, SizeIs(1));
}

// Length is measured in UTF-8 bytes: 18 Latin letters and 6 Korean syllables of 3 bytes each both
// just fit, while 7 syllables make 21 and do not. Three letters are too few and four are enough.
TEST_F(DataModels, NicknamesAreCheckedForLengthLettersAndWords)
{
    UseTable<NickNameFilterSO>("1,toad\n2,바보");
    LoadModels();
    // Filter words are compared with their case and must appear unbroken, so "Toad12" and "바a보"
    // pass.
    for (const char* name : {"abcd", "Toad12", "가나다라마바", "abcdefghijklmnopqr", "바a보"})
        EXPECT_TRUE(Model<GameDataModel>().CanUseCurrentNickName(name)) << name;
    // Besides length these fail for signs, spaces, single Korean letters, a byte that is not
    // UTF-8, or a filter word anywhere in the name.
    for (const char* name :
         {"abc", "가나다라마바사", "ab_cd", "ab cd", "ㅋㅋㅋ", "abc\xff", "mytoad", "toad12", "왕바보"})
        EXPECT_FALSE(Model<GameDataModel>().CanUseCurrentNickName(name)) << name;
}

TEST_F(DataModels, TextsComeInTheDevicesLanguage)
{
    for (const auto& [language, expected] :
         {std::pair(eLanguage::English, "Hi, 1,200\nbye"), {eLanguage::Korean, "안녕 1200"}}) {
        // Each language needs a fresh start, since the texts are chosen when the models load.
        Restart();
        // The columns are key, Korean, English. The quotes keep the comma inside the cell, N0
        // groups the thousands, <br> becomes a line break and the lone backslash is dropped.
        UseTable<LocalizingSO>("none,,\nhello,안녕 {0},\"Hi, {0:N0}<br>b\\ye\"");
        LoadModels(language);
        EXPECT_EQ(Util::GetLocalizingText("hello", 1200), expected);
        // Keys are compared with their case; an unknown one gives an empty text.
        EXPECT_EQ(Util::GetLocalizingText("Hello"), "");
    }
}

// A reward never taken is ready at once. After that the free box needs 300 seconds: at 299 it is
// still closed and one second later it opens.
TEST_F(DataModels, TimedRewardsCoolDown)
{
    LoadModels();
    RewardTimeDataModel& times = Model<RewardTimeDataModel>();
    EXPECT_TRUE(times.CheckRewardCooltime(eRewardTimeID::FreeBox).IsReady);
    times.SetCurrRewardTime(eRewardTimeID::FreeBox, Engine::LocalNow().ToText());
    _clock.Advance(299s);
    EXPECT_FALSE(times.CheckRewardCooltime(eRewardTimeID::FreeBox).IsReady);
    // An ID outside the enum still gets an answer, with 1 second left.
    EXPECT_EQ(times.CheckRewardCooltime(static_cast<eRewardTimeID>(99)).Seconds, 1);
    _clock.Advance(1s);
    EXPECT_TRUE(times.CheckRewardCooltime(eRewardTimeID::FreeBox).IsReady);

    // Fractions of a second are cut off. From one full day on the text changes to days and hours:
    // 86400 + 18000 seconds are 1 day and 5 hours.
    EXPECT_EQ(FormatRewardTime(0.5), "00h 00m 00s");
    EXPECT_EQ(FormatRewardTime(86399), "23h 59m 59s");
    EXPECT_EQ(FormatRewardTime(86400 + 5 * 3600), "01d 05h");
}

TEST_F(DataModels, PassStepsProductsAndSkillsAreLookedUp)
{
    // The second column is the total needed for a step: 99 stays on step 1, 100 reaches step 2,
    // and anything past 250 stays on the last.
    UseTable<BattlepassStepSO>("1,0\n2,100\n3,250");
    // After the step come three pairs of reward code and amount. The premium track takes the
    // second pair, 22000 and 6.
    UseTable<BattlepassRewardSO>("1,21000,5,22000,6,21000,7");
    UseTable<CharacterSkillSO>("1,1505,true\n1,2004,true\n2,1000,false\n1,1000,false");
    LoadModels();
    DataModelManager::LoadAsyncDataModel<BattlepassDataModel>([] {});
    const BattlepassDataModel& pass = Model<BattlepassDataModel>();
    EXPECT_THAT((std::array{pass.GetCurrentStep(99), pass.GetCurrentStep(100), pass.GetCurrentStep(999)}),
                ElementsAre(1, 2, 3));
    EXPECT_THAT(pass.GetBattlepassData(eBattlepassKind::Premium, 1), FieldsAre(1, 22000, 6, Constants::DiamondCode));

    // Each tab lists its own products, and every product is on one.
    std::size_t listed = 0;
    for (const auto& [tab, products] : Model<ShopDataModel>().ProductDatas()) {
        EXPECT_THAT(products, Each(Field(&ProductData::StoreType, tab))) << EnumName(tab);
        listed += products.size();
    }
    // Every tab has an entry, even if no product is on it.
    EXPECT_EQ(Model<ShopDataModel>().ProductDatas().size(), EnumCount<eStoreType>());
    EXPECT_EQ(listed, EnumCount<eProductKey>());

    const SkillDataModel& skills = Model<SkillDataModel>();
    // Only the rows of hero 1 count, so the 1000 of hero 2 does not add a second one.
    EXPECT_THAT(skills.GetSkillCodes(eCharacterID::Ariel, eNetworkButtonID::DoubleTab), ElementsAre(1505, 1000));
    EXPECT_THAT(skills.GetSkillCodes(eCharacterID::Ariel, eNetworkButtonID::Attack), ElementsAre(2004));
}

// The store table gives each product its tab; one it does not list falls to the ingredients, and is not on sale.
TEST_F(DataModels, AProductIsLookedUpOnTheTabOfItsRow)
{
    using enum eProductKey;
    // The second column picks the tab: 2 is gold and 1 is diamond.
    UseTable<ShopSO>("shop_gold_1000,2,50,21000,1000,Gold,\nshop_dia_80,1,4000,22000,80,Diamond,");
    LoadModels();
    const ShopDataModel& shop = Model<ShopDataModel>();
    EXPECT_THAT((std::array{shop.GetStoreType(shop_gold_1000), shop.GetStoreType(shop_dia_80),
                            shop.GetStoreType(shop_stone_250)}),
                ElementsAre(eStoreType::Gold, eStoreType::Diamond, eStoreType::Ingredient));
    ASSERT_TRUE(shop.GetProductData(shop_dia_80));
    EXPECT_EQ(shop.GetProductData(shop_dia_80)->Price, 4000);
    EXPECT_FALSE(shop.GetProductData(shop_stone_250));
}

TEST_F(DataModels, BotsGetOwnNamesAndPlainEquipment)
{
    LoadModels();
    const std::vector<std::string> names = Model<AIDataModel>().SetNotRepeatAIName(11);
    // A set drops repeats, so 11 entries left mean that all the names differ.
    EXPECT_THAT(std::set(names.begin(), names.end()), SizeIs(11));

    // The 2 becomes the rank digit of the equipment codes, as in 102200000, with number and set
    // left at zero.
    const CharacterInfoPtr bot = Model<AIDataModel>().CreateAICharacter(eCharacterID::Hanjo, 2);
    EXPECT_EQ(bot->WeaponData->Code, 102200000);
    EXPECT_EQ(bot->GlovesData->Code, 203200000);
    EXPECT_EQ(bot->WeaponKind, eWeaponKind::Shuriken);
    EXPECT_EQ(bot->SkinCode / 10000, 3);
    // The attack total is the weapon's start value alone, so no rolled option adds to it.
    EXPECT_EQ(GetOptionTotal(bot->OptionValues, eOptionCategory::Stat, eCharacterStatusID::Attack),
              bot->WeaponData->StartValue);
    // A bot has to pass the same checks as a hero read from outside.
    EXPECT_TRUE(CharacterInfoData::FromJson(bot->ToJson()));
}

TEST_F(DataModels, RowsWriteTheirColumnsAndReadOnlyWellTypedOnes)
{
    EXPECT_THAT(UserDB().ToParam(), SizeIs(27));
    EXPECT_THAT(CharacterDB{.RingGUID = "ring"}.ToParam(), SizeIs(21));
    // An empty option list is left out of the row altogether, and is written only once it has
    // content.
    EXPECT_FALSE(EquipItemDB().ToParam().contains("OptionCodeList"));
    EXPECT_EQ(EquipItemDB{.OptionCodeList = "1013_25,"}.ToParam()["OptionCodeList"], "1013_25,");

    // An unknown column is ignored, and an absent one keeps its default, here 20 stamina.
    const UserDB user = *ReadRow<UserDB>({{"Gold", 5}, {"IsBuyBattlepass", true}, {"owner", "x"}});
    EXPECT_THAT(std::tie(user.Gold, user.IsBuyBattlepass, user.Stamina), FieldsAre(5, true, 20));
    EXPECT_EQ(ReadRow<CharacterDB>({{"RingGUID", "ring"}})->RingGUID, "ring");
    // A text, a fraction and a number beyond 32 bits are each refused, and the whole row with
    // them, instead of being converted.
    for (const Json& gold : {Json("5"), Json(0.5), Json(1ll << 40)})
        EXPECT_FALSE(ReadRow<UserDB>({{"Gold", gold}})) << gold;
}

// The score is worked out from the account, the hero and the worn pieces at each call, so editing
// the hero through the shared pointer changes it directly.
TEST_F(DataModels, TheStrongestPlayersAreMatchedApart)
{
    const CharacterInfoPtr hero = MakePlayer();
    User().UserInfo().Level = 10;
    EXPECT_EQ(Util::GetMatchingScore(), 16);

    User().UserInfo().Level = 9;
    hero->Level = 81;
    for (const EquipItemPtr& piece : hero->MainPieces()) {
        // Adding 302000 raises the rank digit by 3 and the number by 2. SetItemCode is used so
        // that the piece is updated along with its code.
        Model<ItemDataModel>().SetItemCode(*piece, piece->Code + 302000);
        piece->ReinforceCount = 10;
    }
    EXPECT_EQ(Util::GetMatchingScore(), 59);
    hero->WeaponData->ReinforceCount = hero->BodyData->ReinforceCount = 0;
    EXPECT_EQ(Util::GetSessionLevel(), 1);
    // Lowers only the number in the code by one. The score falls to 50, which is below what
    // session level 1 asks for.
    hero->ShoesData->Code -= 1000;
    EXPECT_EQ(Util::GetMatchingScore(), 50);
    EXPECT_EQ(Util::GetSessionLevel(), 0);
}

TEST_F(DataModels, HelpersReadTheGamesTextForms)
{
    // Every entry of such a list ends with a comma, and only closed entries count: "1,2" yields
    // just "1". Whatever appends to a list must therefore add the comma too.
    EXPECT_THAT(Util::ConvertToList(Util::AddGUID("10000,", "20000")), ElementsAre(10000, 20000));
    EXPECT_THAT(Util::SplitGUID(","), IsEmpty());
    EXPECT_THAT(Util::SplitGUID("1,2"), ElementsAre("1"));
    // The upper end is left out unless both ends are equal, so "10_11" gives 10. Any other form
    // gives 0.
    for (const auto& [range, value] : {std::pair("3_3", 3), {"10_11", 10}, {"5", 0}, {"1_2_3", 0}})
        EXPECT_EQ(Util::GetMinMaxToInt(range), value) << range;
    // The pairs sit on the borders: 50 is the last place of tier 4, 500 the last of tier 6, and
    // places outside 1 to 500 have no tier.
    for (const auto& [rank, tier] : {std::pair(0, -1), {3, 3}, {50, 4}, {51, 5}, {500, 6}, {501, -1}})
        EXPECT_EQ(Util::RankingToNumber(rank), tier) << rank;

    // The limit counts bytes. Three syllables need 9; with 8 only two are kept, 6 bytes plus the
    // two dots, and none is cut in half.
    EXPECT_EQ(Util::GetStringLimit("가나다", 9), "가나다");
    EXPECT_EQ(Util::GetStringLimit("가나다", 8), "가나..");
    EXPECT_THAT(Util::ConvertRankingTitle("immortal (rank 3)"), Optional(FieldsAre(eRankingTitle::Immortal, 3)));
    // A title needs a known name and a place of at least 1.
    for (const char* title : {"", "Max 3", "Hello 3", "Slayer 0", "Slayer first"})
        EXPECT_FALSE(Util::ConvertRankingTitle(title)) << title;

    // Parse ignores case, while TryParse does not and falls back silently. Parse falls back to the
    // same value for an unknown name, but logs it.
    EXPECT_EQ(EnumExtention::Parse<eGameMode>("survival"), eGameMode::Survival);
    EXPECT_EQ(EnumExtention::TryParse<eGameMode>("survival"), eGameMode::BattleRoyal);
    EXPECT_THAT(_log.Errors, IsEmpty());
    EXPECT_EQ(EnumExtention::Parse<eGameMode>("chess"), eGameMode::BattleRoyal);
    EXPECT_THAT(_log.Errors, SizeIs(1));
}

} // namespace
