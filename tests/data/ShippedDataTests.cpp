/*
 * Holds the shipped tables, texts and server files to the rules that tie them to each other and to
 * the enums in code. The helpers at the top read placeholders, number runs, draw chances and shop
 * products, and the tests put them beside what the models and admins answer for the same codes.
 * Many tests start from an enum or from EquipmentCodes() and follow each entry through lookups to
 * a text, a range or a price. The last test joins shop prices, draw chances and selling prices to
 * show that no loop of trades earns gold.
 */
#include "base/Strings.h"
#include "base/Utf8.h"
#include "core/Messages.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "data/characters/SkillDataModel.h"
#include "data/quests/QuestCode.h"
#include "data/rewards/ShopDataModel.h"
#include "data/rules/OptionAdmin.h"
#include "data/rules/PurchaseAdmin.h"
#include "data/tables/CharacterTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MiscTables.h"
#include "data/tables/RewardTables.h"
#include "data/text/LocalzingCode.h"
#include "match/session/NimbraLauncher.h"
#include "support/ShippedDataTest.h"
#include "tutorial/Messages.h"

namespace {

using namespace testing;
using Items = ItemDataModel;

// Keeps each placeholder from its '{' up to but without the '}', so "{0} of {1}" gives "{0" and
// "{1". The result is a set, so a translation may reorder or repeat placeholders but not drop or
// add one. With no closing brace, the rest of the text is taken.
std::set<std::string> Placeholders(std::string_view text)
{
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        found.emplace(text.substr(open, text.find('}', open) - open));
    return found;
}

// The range holds the composed Hangul syllables, so lone letters outside it do not count. The text
// is decoded first because the comparison needs whole code points, not UTF-8 bytes.
bool HasHangul(std::string_view text)
{
    return std::ranges::any_of(Utf8::Decode(text), [](char32_t c) { return c >= U'\uAC00' && c <= U'\uD7A3'; });
}

// Whether the keys, taken from the rows by the projection, run first, first + 1, ... to at least last.
template <class Projection>
bool CountsUp(const auto& rows, Projection key, int first, int last)
{
    // first + count is one past the last key of an unbroken run, hence the strict comparison. With
    // first 1 and last 7, six rows give 7 > 7 and fail, while seven give 8 > 7. More rows than
    // asked for are fine if they go on counting.
    const int count = static_cast<int>(std::size(rows));
    return first + count > last && std::ranges::equal(rows, std::views::iota(first, first + count), {}, key);
}

// The keys must count up from 1 and the values must grow at each step. greater_equal also catches
// equal neighbours, so the values 10, 20, 20 fail.
bool RisesFromOne(const IntIntSD& table, int last)
{
    const auto values = std::views::values(table);
    return CountsUp(table, &IntIntSD::value_type::first, 1, last) &&
           std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

// Item code to its chance.
std::map<int, double> ReadDraw(std::string_view name)
{
    const Csv csv = *Csv::Load(Install::AssetFolder() / fmt::format("Server/Draws/{}.csv", name));
    std::map<int, double> chances;
    double total = 0;
    for (const CsvRow& row : csv.Rows) {
        const int weight = Util::IntParse(csv.Cell(row, "weight"));
        // An item may stand on several rows, and its weights add up. Weights 30, 50 and 20 for
        // items A, B and A give a total of 100 and a chance of 0.5 each, so the chances of one
        // draw sum to 1.
        chances[Util::IntParse(csv.Cell(row, "itemcode"))] += weight;
        total += weight;
    }
    for (auto& [code, chance] : chances)
        chance /= total;
    return chances;
}

// Ties a shop product to the draw file behind it and to the number of pieces it hands out. The
// products of ten share the draw of the single box, so only Pieces tells them apart.
struct BoxProduct {
    eProductKey Key;
    const char* Draw;
    int Pieces;
};

// In the order of the box numbers.
constexpr BoxProduct BoxProducts[] = {
    {eProductKey::shop_etc_freebox, "FreeBox", 1},
    {eProductKey::shop_etc_normal_equipbox, "NormalBox", 1},
    {eProductKey::shop_etc_upscale_equipbox, "HighClassBox", 1},
    {eProductKey::shop_etc_upscale_armorbox, "HighClassArmorBox", 1},
    {eProductKey::shop_etc_upscale_weaponbox, "HighClassWeaponBox", 1},
    {eProductKey::shop_etc_upscale_armorbox_10, "HighClassArmorBox", 10},
    {eProductKey::shop_etc_upscale_weaponbox_10, "HighClassWeaponBox", 10},
};

// Loads a PurchaseAdmin of its own on each call. A key without shop data makes value() throw,
// which fails the calling test instead of handing it an empty product.
PurchaseAdmin::ShopData Product(eProductKey key)
{
    PurchaseAdmin shop;
    shop.Load();
    return shop.GetShopData(key).value();
}

// Loads the tables for the sake of the reading alone and drops the results, then returns the short
// class names so that they can be matched with file names.
template <class... Tables>
std::set<std::string> ReadEach()
{
    (Util::GetTableAsset<Tables>(), ...);
    return {std::string(ShortTypeName<Tables>())...};
}

TEST_F(ShippedData, EveryTableFileIsReadByTheColumnsOfItsClass)
{
    const std::set<std::string> classes =
        ReadEach<AINameSO, AccessoriesOptionCodeSO, AccessoriesOptionValueSO, ArmorOptionCodeSO, AttendanceSO,
                 BattlepassRewardSO, BattlepassStepSO, CharacterExpSO, CharacterInitEquipItemSO, CharacterSkillSO,
                 CharacterSkinSO, CharacterStatusInitSO, CharacterStatusPointSO, CharacterStatusSO, EquipDisassemblySO,
                 EquipOptionCountPercentSO, EquipOptionValueSO, EquipReinforceNeedGoldSO, EquipReinforceNeedStoneSO,
                 EquipReinforceSO, EquipSellSO, EquipStandardSO, ItemNameSO, LocalizingSO, NickNameFilterSO, QuestSO,
                 RankingRewardSO, ResultRewardKillSO, ResultRewardLevelSO, ResultRewardRankingSO, SetItemConfigSO,
                 SetItemSO, ShopSO, SkillCodeSO, SoundSO, SurvivalInfoSO, UserTrophySO, WealthBoxOpenSO,
                 WeaponOptionCodeSO>();
    std::set<std::string> files;
    // The stem leaves out folder and extension, so a table file has to carry the name of its
    // class. A file without a class in the list above fails the comparison, and so does a class
    // without a file.
    for (const auto& entry : std::filesystem::directory_iterator(Install::AssetFolder() / "TableAssets"))
        files.insert(entry.path().stem().string());
    EXPECT_EQ(files, classes);
}

TEST_F(ShippedData, BothLanguagesHaveEveryTextWithTheSamePlaceholders)
{
    const LocalizingSO& texts = Util::GetTableAsset<LocalizingSO>();
    // The keys in code and the entries in the table must be equal in number. The checks of the
    // first and last enum value after the loop then pin both ends of the list to the table.
    ASSERT_EQ(texts.EnDatas.size(), std::size(LocalzingKeys));
    for (const auto& [key, english] : texts.EnDatas) {
        const std::string& korean = texts.KrDatas.At(key);
        // "none" is the one key that needs no words, and its text is expected to be empty further
        // down.
        if (key != "none") {
            ExpectText(key);
            EXPECT_TRUE(HasHangul(korean)) << "no Korean words for " << key;
        }
        EXPECT_FALSE(HasHangul(english)) << "Korean words in the English text of " << key;
        EXPECT_EQ(Placeholders(english), Placeholders(korean)) << key;
    }
    EXPECT_EQ(Util::GetLocalizingText(eLocalzingCode::none), "");
    // The last key's text is compared with the English entry, so this check relies on English
    // being the language in use.
    EXPECT_EQ(Util::GetLocalizingText(static_cast<eLocalzingCode>(std::size(LocalzingKeys) - 1)),
              std::prev(texts.EnDatas.end())->second);

    for (const eAlertID id : EnumValues<eAlertID>())
        ExpectText("alertid_" + ToLower(EnumName(id)));
    for (const eGameMode mode : EnumValues<eGameMode>()) {
        ExpectText(fmt::format("modeinfo_{}", mode));
        ExpectText(fmt::format("matchinginfo_{}", mode));
    }
    for (const eNimbraRegion region : EnumValues<eNimbraRegion>())
        ExpectText(fmt::format("region_{}", NimbraLauncher::RegionCode(region)));

    // Screens that count through numbered keys, with the first and last number each shows.
    struct Numbered {
        const char* Key;
        int First;
        int Last;
    };
    // Both ends are included. Tutorial names are numbered one above their enum value, which is why
    // 1 is added to both, and the awakening texts start at 0, so there is one more of them than
    // MaxAwakeningCount.
    constexpr Numbered NumberedTexts[] = {
        {"ui_tip_{}", 0, 9},
        {"tutorial_name_{}", ToInt(eTutorialChapter::StartTutorial) + 1, ToInt(eTutorialChapter::CtrlTutorialEnd) + 1},
        {"awakening_info_{}", 0, Constants::MaxAwakeningCount},
        {"rank_{}", 1, 4},
    };
    for (const auto& [key, first, last] : NumberedTexts) {
        for (int number = first; number <= last; ++number)
            ExpectText(fmt::format(fmt::runtime(key), number));
    }
}

TEST_F(ShippedData, EveryPieceOfEquipmentCanBeMadeReinforcedAndSold)
{
    // The fixed counts catch rows that are lost or added while the rest of the data still agrees
    // with itself. They have to be changed together with the item table.
    EXPECT_THAT(Rows<ItemNameSO>(), SizeIs(208));
    EXPECT_THAT(EquipmentCodes(), SizeIs(187));
    for (const auto& [code, nameKey] : Rows<ItemNameSO>())
        ExpectText(nameKey);

    const ItemDataModel& items = Model<ItemDataModel>();
    std::set<std::string> descriptions;
    for (const int code : EquipmentCodes()) {
        SCOPED_TRACE(code);
        ExpectText(items.ItemCodeToInfo(code));
        // Compares the words shown, not their keys, so two pieces with different keys but the same
        // description fail.
        EXPECT_TRUE(descriptions.insert(Util::GetLocalizingText(items.ItemCodeToInfo(code))).second);

        const EquipItemPtr piece = MakeEquip(code);
        const bool isWeapon = piece->Categroy == eItemCategory::Weapon;
        EXPECT_EQ(piece->TargetStatudID, isWeapon ? eCharacterStatusID::Attack : eCharacterStatusID::Hp);
        EXPECT_GT(piece->StartValue, 0);
        // Each pass checks the step from level to level + 1, so the loop stops one short of the
        // maximum and its last step still reaches it.
        for (int level = 0; level < Constants::MaxReinforceCount; ++level) {
            EXPECT_GT(items.GetReinforceValue(code, level + 1), items.GetReinforceValue(code, level));
            // Reinforcing must cost more gold than it adds to the selling price. If a step lifts
            // the price from 100 to 130, it has to cost at least 31, or reinforcing and selling
            // would earn gold.
            EXPECT_LT(items.GetSellToGold(code, level + 1) - items.GetSellToGold(code, level),
                      items.GetReinforceGold(code, level));
            // The same rule for stones: taking a piece apart after a step may not return the
            // stones that the step used.
            EXPECT_LT(items.GetDisassemblyToStone(code, level + 1) - items.GetDisassemblyToStone(code, level),
                      items.GetReinforceStone(code, level));
        }
    }
}

TEST_F(ShippedData, EveryOptionThatCanBeRolledHasARangeAndAnEffect)
{
    OptionAdmin options;
    options.Load();
    for (const int code : EquipmentCodes()) {
        SCOPED_TRACE(code);
        const eItemCategory category = Items::ItemCodeToCategory(code);
        // Accessories are the starting choice, and weapons and armour replace it below. The pools
        // differ for all three categories, but weapons and armour share one table of ranges.
        const OptionCodeTable* pools = &Util::GetTableAsset<AccessoriesOptionCodeSO>();
        if (category == eItemCategory::Weapon)
            pools = &Util::GetTableAsset<WeaponOptionCodeSO>();
        if (category == eItemCategory::Armor)
            pools = &Util::GetTableAsset<ArmorOptionCodeSO>();
        const IntStringSD& ranges =
            category == eItemCategory::Accessories ? Rows<AccessoriesOptionValueSO>() : Rows<EquipOptionValueSO>();

        // The integer division drops the low part of the code, so pieces that differ only there
        // share one row of odds.
        const auto* odds = FindRow(Rows<EquipOptionCountPercentSO>(), &EquipOptionCountPercentSO::Data::Code,
                                   code / Constants::DIGIT_ITEM_RANK);
        ASSERT_NE(odds, nullptr);
        EXPECT_EQ(std::accumulate(odds->OptionCount.begin(), odds->OptionCount.end(), 0), 100);
        // OptionCount is indexed by the number of options, 0 to 7, and holds the chance of each in
        // percent. The loop walks down to the highest number that can come up: 20, 50, 30 and then
        // zeros give 2. The test for most > 0 stops it at index 0.
        int most = 7;
        while (most > 0 && odds->OptionCount[most] == 0)
            --most;
        // The largest roll must be filled completely, which fails if the piece's pool holds too
        // few options to draw from.
        EXPECT_THAT(options.CreateOptionList(code, most), SizeIs(most));

        for (const int digit : pools->GetOptionDigitList(Items::ItemCodeToKindNum(code))) {
            // Defence, attack range and skill damage do nothing in battle.
            EXPECT_THAT(digit, Not(AnyOf(102, 104, 300)));
            // Ranges are keyed by the option digit followed by the rank, so option 101 at rank 2
            // is looked up as 1012. A piece that never rolls an option needs no range.
            EXPECT_TRUE(most == 0 || ranges.Contains(digit * 10 + ToInt(Items::ItemCodeToRank(code)))) << digit;
            ExpectText(fmt::format("item_option_info_{}", digit));
            ExpectText(fmt::format("item_option_info_{}_c", digit));
        }
    }
}

TEST_F(ShippedData, SetsAreAWeaponAndFourPiecesOfArmour)
{
    const SetItemAdmin& sets = Model<ItemDataModel>().SetItemAdmin();
    for (const eSetItemID set : EnumValues<eSetItemID>()) {
        if (set == eSetItemID::None)
            continue;
        const int setCode = ToInt(set);
        SCOPED_TRACE(setCode);
        // The members are gathered from the equipment codes themselves and compared with the set's
        // own list. A piece missing from that list, or listed under the wrong set, fails either
        // way.
        std::vector<int> members = EquipmentCodes();
        std::erase_if(members, [=](int code) { return Items::ItemCodeToSetCode(code) != setCode; });
        EXPECT_THAT(sets.GetItemCodeList(setCode), AllOf(SizeIs(5), UnorderedElementsAreArray(members)));
        EXPECT_THAT(members, Each(ResultOf(Items::ItemCodeToCategory, Ne(eItemCategory::Accessories))));

        ExpectText(fmt::format("set_name_{:02}", setCode));
        // A set needs at least one tier of bonuses, and none may be keyed 1, so a single piece
        // earns nothing.
        EXPECT_THAT(sets.GetSetOptionDataAll(setCode), AllOf(Not(IsEmpty()), Not(Contains(Key(1)))));
        for (const auto& [tier, bonuses] : sets.GetSetOptionDataAll(setCode)) {
            ExpectText(fmt::format("set_setcount_{}", tier));
            for (const OptionData& bonus : bonuses)
                ExpectText(fmt::format("item_option_info_{}", bonus.Digit));
        }
    }
}

TEST_F(ShippedData, ANewHeroStartsWithTheSkillsMarkedForIt)
{
    using enum eCharacterID;
    // Hero, double-tap skill and swipe skill. The codes are written out here instead of being read
    // from the table, so a change of starting skills has to be made in both places.
    const std::tuple<eCharacterID, int, int> starters[] = {
        {Rurur, 1500, 2004}, {Ariel, 1501, 2001}, {Hanjo, 1502, 2003}, {Ridav, 1503, 2000}, {Freya, 1505, 2000}};
    for (const auto& [hero, doubleTap, swipe] : starters) {
        const CharacterDB row = CharacterAdmin::CreateCharacter(ToInt(hero));
        EXPECT_THAT(std::tie(row.DoubletabSkillCode, row.SwipeSkillCode), FieldsAre(doubleTap, swipe))
            << EnumName(hero);
    }
    // An id that belongs to no hero still gives a row. It keeps the id and has 0 for both skills.
    const CharacterDB unknown = CharacterAdmin::CreateCharacter(99);
    EXPECT_THAT(std::tie(unknown.CharacterID, unknown.DoubletabSkillCode, unknown.SwipeSkillCode), FieldsAre(99, 0, 0));
}

TEST_F(ShippedData, HeroesHaveKitsSkillsSkinsAndStatsThatFitTheirBars)
{
    const SkillDataModel& skills = Model<SkillDataModel>();
    for (const eCharacterID id : EnumValues<eCharacterID>()) {
        SCOPED_TRACE(EnumName(id));
        const CharacterInfoPtr hero = MakeHero(id);
        // Dividing by DIGIT_ITEM_KIND leaves the category and kind of a piece. A hero with id 2
        // must hold 102, then 200 to 203, and the order counts because the ranges are compared in
        // step.
        const auto kindOf = [](const EquipItemPtr& piece) { return piece->Code / Constants::DIGIT_ITEM_KIND; };
        EXPECT_TRUE(
            std::ranges::equal(hero->MainPieces(), std::array{100 + ToInt(id), 200, 201, 202, 203}, {}, kindOf));
        for (const auto& [stat, data] : hero->Status)
            EXPECT_LE(data.Value, Util::GetStatMaxValueAtLev1(id, stat)) << EnumName(stat);

        // A hero may not start with a skill that is missing from its own list of usable ones.
        EXPECT_THAT(skills.GetUseSkillList(id), IsSupersetOf({hero->DoubletabSkillCode, hero->SwipeSkillCode}));
        for (const int code : skills.GetUseSkillList(id)) {
            ExpectText(skills.CodeToNameKeyCode(code));
            ExpectText(skills.CodeToInfoKeyCode(code));
        }
        // The skin that a new hero wears has to be one of the skins on offer for it.
        EXPECT_THAT(Model<CharacterSkinDataModel>().GetDataList(id), AllOf(SizeIs(Ge(4)), Contains(hero->SkinCode)));
        // The empty prefix checks the hero's name itself, so Ariel needs the texts "ariel",
        // "char_class_ariel" and "char_info_ariel".
        for (const char* prefix : {"", "char_class_", "char_info_"})
            ExpectText(prefix + ToLower(EnumName(id)));
    }
    for (const CharacterSkinSO::Data& skin : Util::GetTableAsset<CharacterSkinSO>().DataList) {
        // A colour may be left empty, but one that is given has to parse.
        for (const auto& part : {skin.Head, skin.Body, skin.Hand, skin.Foot}) {
            for (const std::string& color : part)
                EXPECT_TRUE(color.empty() || Color::Parse(color)) << skin.SkinCode << ": " << color;
        }
    }
}

TEST_F(ShippedData, BotsAndTheBlacksmithFindTheirEquipment)
{
    // A bot of a hero wields the weapon kind of the hero's number, at the match's rank.
    for (const int rank : {1, 2}) {
        for (const eCharacterID hero : EnumValues<eCharacterID>()) {
            // The cast succeeds for any number, so the empty name is what shows that no weapon
            // kind has this hero's number.
            EXPECT_FALSE(EnumName(static_cast<eWeaponKind>(ToInt(hero))).empty())
                << "no weapon kind for " << EnumName(hero);
            EXPECT_PRED1(IsEquipment, ItemDataModel::MakeItemCode(eItemCategory::Weapon, ToInt(hero), rank));
        }
        for (const eArmorKind kind : EnumValues<eArmorKind>())
            EXPECT_PRED1(IsEquipment, ItemDataModel::MakeItemCode(eItemCategory::Armor, ToInt(kind), rank));
    }
    for (const eAccessoriesKind kind : EnumValues<eAccessoriesKind>()) {
        // A single call shows just one outcome, so each kind is rolled many times. ASSERT ends the
        // test at the first bad code instead of repeating the message for later rolls.
        for (int roll = 0; roll < 200; ++roll)
            ASSERT_PRED1(IsEquipment, ItemAdmin::CreateAccessoriesItemCode(kind));
    }

    // A set drops repeated names, so its size equals the table's only when no name occurs twice.
    // The parentheses matter: braces would deduce a set that holds the two iterators.
    const std::set names(Rows<AINameSO>().begin(), Rows<AINameSO>().end());
    EXPECT_THAT(names, AllOf(SizeIs(Ge(100)), SizeIs(Rows<AINameSO>().size())));
    EXPECT_THAT(names, Each(ResultOf(Utf8::Length, AllOf(Ge(1), Le(16)))));
}

TEST_F(ShippedData, LaddersHaveNoGaps)
{
    // The last argument is the least that a ladder must reach, not its exact end, so a table may
    // grow without a change here. Experience, trophies and pass steps must also rise in value,
    // while the others need only an unbroken count.
    EXPECT_TRUE(RisesFromOne(Rows<CharacterExpSO>(), Constants::MaxCharacterLevel));
    EXPECT_TRUE(RisesFromOne(Rows<UserTrophySO>(), 10));
    EXPECT_TRUE(RisesFromOne(Rows<BattlepassStepSO>(), 30));
    EXPECT_TRUE(CountsUp(Rows<CharacterStatusInitSO>(), &IntIntSD::value_type::first, 1, 1));
    EXPECT_TRUE(CountsUp(Rows<AttendanceSO>(), &AttendanceSO::Data::Day, 1, 7));
    EXPECT_TRUE(CountsUp(Rows<SurvivalInfoSO>(), &SurvivalInfoSO::Data::Wave, 1, 100));
    EXPECT_TRUE(CountsUp(Rows<SoundSO>(), &SoundSO::Data::ID, 0, 71));
    // The length comes from the step table, so adding a step to the pass without a free reward for
    // it fails.
    EXPECT_TRUE(CountsUp(Util::GetTableAsset<BattlepassRewardSO>().FreeDataList, &BattlepassRewardSO::Data::Step, 1,
                         static_cast<int>(Rows<BattlepassStepSO>().size())));
    for (int place = 1; place <= 12; ++place)
        EXPECT_THAT(_gateway.RewardAdmin().GetResultRewardRankinData(place), Not(IsEmpty())) << place;
    for (int kills = 1; kills <= 11; ++kills)
        EXPECT_THAT(_gateway.RewardAdmin().GetResultRewardKillDataList(kills), Not(IsEmpty())) << kills;
}

TEST_F(ShippedData, EveryQuestIsListedDescribedAndPaysNoStepTwice)
{
    // Equal counts, together with the check that each code is a known quest, leave no quest in the
    // enum without a row.
    EXPECT_THAT(Rows<QuestSO>(), SizeIs(EnumValues<eQuestCode>().size()));
    for (const auto& [code, quest] : Rows<QuestSO>()) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(EnumFromInt<eQuestCode>(code));
        ExpectText(QuestAdmin::CodeToInfoKeyCode(code));
        EXPECT_TRUE(quest.maxCnt > 0 && quest.maxStep > 0);

        // A state is reported again and again, so a second step would come by itself.
        using enum eQuestKind;
        const std::set states{CharacterLevelUp, AccountLevelUp, AddCharacter, WearEquip, ClearWave};
        // Quests with one step, and all quests about a state, must have a stepCnt of 0 and a
        // single step. Any other quest needs a stepCnt above 0 so that its steps differ.
        if (quest.maxStep == 1 || states.contains(QuestAdmin::CodeToKind(code)))
            EXPECT_THAT(std::pair(quest.stepCnt, quest.maxStep), Pair(0, 1));
        else
            EXPECT_GT(quest.stepCnt, 0);
    }
}

// The collect-chests quests count every stack that the pass and the attendance give, so those stacks are all boxes.
TEST_F(ShippedData, ThePassAndTheAttendanceGiveNoStackButBoxes)
{
    const RewardAdmin& rewards = _gateway.RewardAdmin();
    // The parameter is generic because pass rows and attendance rows are different types. All it
    // needs is a RewardCode.
    const auto expectBoxOrWealth = [&](const auto& rows) {
        for (const auto& row : rows) {
            const RewardAdmin::RewardCodeData reward = rewards.GetRewardCodeData(row.RewardCode);
            // Gold, diamonds and other rewards that are no general item are not stacks of this
            // sort, so they pass unchecked.
            if (!reward.IsGeneralItem())
                continue;
            using enum eGeneralKind;
            const auto kind = static_cast<eGeneralKind>(ItemDataModel::ItemCodeToKindNum(reward.ReferenceCode));
            EXPECT_TRUE(kind == EquipBox || kind == WealthBox || kind == CraftingBox) << row.RewardCode;
        }
    };
    const BattlepassRewardSO& pass = Util::GetTableAsset<BattlepassRewardSO>();
    for (const auto& track : {pass.FreeDataList, pass.PremiumDataList, pass.AwakeningDataList})
        expectBoxOrWealth(track);
    expectBoxOrWealth(Rows<AttendanceSO>());
}

TEST_F(ShippedData, EveryRewardGrantsSomething)
{
    const RewardAdmin& rewards = _gateway.RewardAdmin();
    const auto expectGoods = [&](int code, int count) {
        const RewardAdmin::RewardCodeData reward = rewards.GetRewardCodeData(code);
        const int reference = reward.ReferenceCode;
        // The category and the reference code must agree, so a gold reward that points at the
        // diamond code fails. A general item must exist and may not be equipment.
        EXPECT_TRUE((reward.IsGold() && reference == Constants::GoldCode) ||
                    (reward.IsDiamond() && reference == Constants::DiamondCode) ||
                    (reward.IsGeneralItem() && IsItem(reference) && !IsEquipment(reference)))
            << code;
        EXPECT_GT(count, 0) << code;
    };
    // Rows in one of the otherCategories are passed over. The default is an empty set, which holds
    // every row to the rule for goods.
    const auto expectAllGoods = [&](const auto& rows, std::set<int> otherCategories = {}) {
        for (const auto& row : rows) {
            if (!otherCategories.contains(rewards.GetRewardCodeData(row.RewardCode).Category))
                expectGoods(row.RewardCode, row.RewardCount);
        }
    };

    for (const auto& [code, quest] : Rows<QuestSO>())
        expectGoods(quest.rewardCode, quest.rewardCnt);
    const BattlepassRewardSO& pass = Util::GetTableAsset<BattlepassRewardSO>();
    for (const auto& track : {pass.FreeDataList, pass.PremiumDataList, pass.AwakeningDataList})
        expectAllGoods(track);
    expectAllGoods(Rows<AttendanceSO>());
    expectAllGoods(Rows<RankingRewardSO>());

    // Reward categories that are allowed in some tables although they are not goods: heroes in the
    // shop, experience and trophies after a match.
    constexpr int Hero = 3, Experience = 4, Trophies = 5;
    expectAllGoods(Rows<ShopSO>(), {Hero});
    expectAllGoods(Rows<ResultRewardRankingSO>(), {Experience, Trophies});
    expectAllGoods(Rows<ResultRewardKillSO>(), {Experience, Trophies});
    // Level rewards may be of any category but 0.
    for (const ResultRewardLevelSO::Data& row : Rows<ResultRewardLevelSO>())
        EXPECT_NE(rewards.GetRewardCodeData(row.RewardCode).Category, 0);
    // Steps from one box code to the next, from the first diamond box to the last gold box, so it
    // relies on those codes being evenly spaced.
    for (int box = Constants::Lv1_DIABOX_CODE; box <= Constants::Lv3_GOLDBOX_CODE; box += Constants::DIGIT_ITEM_NUMBER)
        EXPECT_GT(rewards.GetWealth(box), 0) << box;
}

TEST_F(ShippedData, TheServerPaysTheRankingBandsThatTheGameShows)
{
    // The server's file is read by the same class as the game's table, so both go through the same
    // parsing. The comparison runs row by row, which makes the order of the bands count as well.
    RankingRewardSO paid;
    paid.Read("RankBands.csv", *ReadFile(Install::AssetFolder() / "Server/RankBands.csv"));
    const auto fields = [](const auto& row) {
        return std::tie(row.Title, row.Ranking, row.RewardCode, row.RewardCount);
    };
    EXPECT_TRUE(std::ranges::equal(paid.Datas, Rows<RankingRewardSO>(), {}, fields, fields));

    std::map<std::string, std::set<int>> tiers;
    for (const RankingRewardSO::Data& row : paid.Datas)
        tiers[row.Title].insert(Util::RankingToNumber(Util::IntParse(Split(row.Ranking, '_').back())));
    // A title without rows gets an empty set from operator[] and fails here too.
    for (const eRankingTitle title : EnumValues<eRankingTitle>())
        EXPECT_THAT(tiers[std::string(EnumName(title))], ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(ShippedData, ProductsDeliverWhatTheyAreNamedFor)
{
    for (const eProductKey key : EnumValues<eProductKey>()) {
        SCOPED_TRACE(EnumName(key));
        ExpectText(EnumName(key));
        const PurchaseAdmin::ShopData product = Product(key);
        // A product paid for by watching an ad needs no price. Anything else must cost a positive
        // amount of gold or diamonds.
        EXPECT_TRUE(product.PurchaseID == ePurchaseID::AD ||
                    (product.Price > 0 &&
                     (product.PurchaseID == ePurchaseID::Gold || product.PurchaseID == ePurchaseID::Diamond)));
        // For a hero product the reward's reference code is the hero's id. The product that gives
        // Ariel must therefore be called shop_character_ariel.
        if (Model<ShopDataModel>().GetProductData(key)->StoreType == eStoreType::Character) {
            const auto hero =
                static_cast<eCharacterID>(_gateway.RewardAdmin().GetRewardCodeData(product.RewardCode).ReferenceCode);
            EXPECT_EQ(EnumName(key), "shop_character_" + ToLower(EnumName(hero)));
        }
    }
    // The last two digits of the reward code must equal the position in BoxProducts, so the normal
    // box at index 1 needs a code ending in 01. Reordering that array breaks this check.
    for (int number = 0; number < std::ssize(BoxProducts); ++number)
        EXPECT_EQ(Product(BoxProducts[number].Key).RewardCode % 100, number);

    for (const char* draw : {"FreeBox", "NormalBox", "HighClassBox", "HighClassArmorBox", "HighClassWeaponBox",
                             "BonusWeapon", "BonusArmor"}) {
        for (const auto& [code, chance] : ReadDraw(draw)) {
            // A draw with "Weapon" in its name may hold no armour, and one with "Armor" no weapon.
            // Names with neither word, such as HighClassBox, may mix the two.
            const bool isWeapon = Items::ItemCodeToCategory(code) == eItemCategory::Weapon;
            EXPECT_TRUE(IsEquipment(code) && Items::ItemCodeToCategory(code) != eItemCategory::Accessories) << code;
            EXPECT_THAT(draw, Not(HasSubstr(isWeapon ? "Armor" : "Weapon"))) << code;
        }
    }
}

TEST_F(ShippedData, NoRoundOfBuyingOpeningAndSellingPays)
{
    // The most gold that a diamond buys, and the least gold that buys a diamond.
    double diamondYield = 0;
    double diamondCost = std::numeric_limits<double>::infinity();
    for (const eProductKey key : EnumValues<eProductKey>()) {
        const PurchaseAdmin::ShopData product = Product(key);
        const RewardAdmin::RewardCodeData reward = _gateway.RewardAdmin().GetRewardCodeData(product.RewardCode);
        // The amount received for one coin; the floor of 1 avoids dividing by zero for a product
        // without a price. 1000 gold for 10 diamonds gives 100, and 1 diamond for 200 gold gives
        // 0.005, which is inverted below to a cost of 200.
        const double amountPerCoin = static_cast<double>(product.RewardCount) / std::max(1, product.Price);
        if (product.PurchaseID == ePurchaseID::Diamond && reward.IsGold())
            diamondYield = std::max(diamondYield, amountPerCoin);
        else if (product.PurchaseID == ePurchaseID::Gold && reward.IsDiamond())
            diamondCost = std::min(diamondCost, 1 / amountPerCoin);
        else if (product.PurchaseID != ePurchaseID::AD)
            EXPECT_FALSE(reward.IsGold() || reward.IsDiamond()) << EnumName(key) << " is paid with what it gives";
    }
    // With a yield of 100 and a cost of 200, gold turned into diamonds and back loses half. If no
    // product sells diamonds for gold, the cost stays infinite and the check holds.
    EXPECT_LT(diamondYield, diamondCost);

    for (const BoxProduct& box : BoxProducts) {
        const PurchaseAdmin::ShopData product = Product(box.Key);
        // An ad box has no price to compare with, so what its pieces sell for is left out of this
        // rule.
        if (product.PurchaseID == ePurchaseID::AD)
            continue;
        // The average gold from selling everything in the box unreinforced. Two equally likely
        // pieces worth 300 and 500 average 400, so a box of ten brings 4000.
        double proceeds = 0;
        for (const auto& [code, chance] : ReadDraw(box.Draw))
            proceeds += box.Pieces * chance * Model<ItemDataModel>().GetSellToGold(code, 0);
        // A price in diamonds is turned into gold at the best rate found above, so the first loop
        // has to be finished by now. At 100 gold a diamond, a box for 50 diamonds costs 5000 and
        // may bring 4000.
        EXPECT_LT(proceeds, product.Price * (product.PurchaseID == ePurchaseID::Gold ? 1 : diamondYield))
            << EnumName(box.Key);
    }

    // Accessories are measured against the gold for crafting, as the box draws hold none. Selling
    // one for exactly this amount already fails.
    constexpr int CraftingGold = 3500;
    for (const int code : EquipmentCodes()) {
        if (Items::ItemCodeToCategory(code) == eItemCategory::Accessories)
            EXPECT_LT(Model<ItemDataModel>().GetSellToGold(code, 0), CraftingGold) << code;
    }
}

} // namespace
