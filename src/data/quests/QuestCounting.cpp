/*
 * Turns game events into counts on quest codes. An event names its codes directly, reaches them by
 * an offset from the first code of a run, or walks the quests of one kind through
 * GetCurrKindQuests; in each case AddQuestCount does the counting and arms the reward. The offsets
 * need the codes of a run to be consecutive and in the order assumed here. Events that arrive
 * before the progress records exist count nothing.
 */
#include "data/quests/QuestAdmin.h"

#include "data/quests/QuestCode.h"

namespace Velk::Mobile {
namespace {

using enum eQuestCode;

// Steps along a run of codes. The result is not checked, so callers keep the offset inside the
// run.
eQuestCode operator+(eQuestCode first, int offset) { return static_cast<eQuestCode>(ToInt(first) + offset); }

// Play and win quests come in threes: battle royal, teams of two, teams of three.
std::optional<int> QuestOffsetOf(eGameMode mode)
{
    // The mode's own number serves as the offset, so renumbering the modes would send counts to
    // the wrong quests. Modes after Team_3 give no offset and count nothing here.
    return mode <= eGameMode::Team_3 ? std::optional(ToInt(mode)) : std::nullopt;
}

// The order of the reinforcement achievements, in which gloves come before shoes.
std::optional<int> PieceIndexOf(const EquipItemData& item)
{
    constexpr std::array IndexByArmorKind{1, 2, 4, 3};
    if (item.Categroy == eItemCategory::Weapon)
        return 0;
    // The kind is checked before it is used as an index. A KindNum of 2 gives position 4 and a
    // KindNum of 3 gives position 3; the weapon holds position 0.
    if (item.Categroy == eItemCategory::Armor && EnumFromInt<eArmorKind>(item.KindNum))
        return IndexByArmorKind[item.KindNum];
    return std::nullopt;
}

// One level for each different hero, the highest first.
std::vector<int> BestLevels(std::span<const CharacterInfoPtr> characters)
{
    std::map<eCharacterID, int> bestByHero;
    // A hero seen for the first time starts at level 0, and further copies only raise the level.
    // Copies at 12 and 30 plus another hero at 20 end as 30 and 20.
    for (const CharacterInfoPtr& character : characters)
        bestByHero[character->CharacterID] = std::max(bestByHero[character->CharacterID], character->Level);

    std::vector<int> levels;
    std::ranges::copy(std::views::values(bestByHero), std::back_inserter(levels));
    // The map is ordered by hero id, so the levels need a sort of their own.
    std::ranges::sort(levels, std::greater());
    return levels;
}

} // namespace

void QuestAdmin::Count(eQuestCode code, int amount)
{
    // A code without a progress record is passed over silently.
    if (MyQuestData* progress = FindProgress(ToInt(code)))
        AddQuestCount(ToInt(code), *progress, amount);
}

void QuestAdmin::CountLadder(eQuestCode lowest, eQuestCode highest, int first, int step, int value)
{
    // Targets rise with the position, so the loop can stop at the first one missed. With first 5,
    // step 5 and value 17 it counts the quests for 5, 10 and 15. They are counted again on the
    // next call, and AddQuestCount ignores those that are fully claimed.
    for (int rung = 0; lowest + rung <= highest && value >= first + step * rung; ++rung)
        Count(lowest + rung);
}

void QuestAdmin::CheckLoginQuest()
{
    // At most one quest of the twenty-day chain advances per call, while login quests outside the
    // chain count each time. With days 1 and 2 done, the loop skips both, counts day 3, and the
    // flag then holds back day 4 until the next call.
    bool isChainCounted = false;
    for (const auto& [code, progress] : GetCurrKindQuests(eQuestKind::Login)) {
        const auto quest = static_cast<eQuestCode>(code);
        if (quest < Login_Login_Day1 || quest > Login_Login_Day20) {
            Count(quest);
            continue;
        }

        const bool isDone = progress->currCnt >= QuestTableDatas().At(code).maxCnt;
        // A day also counts as past once the following day has progress. Day 20 is left out
        // because the code after it is not part of the chain.
        const bool isPassedOver = quest != Login_Login_Day20 && GetMyQuestData(code + 1).currCnt != 0;
        if (isChainCounted || isDone || isPassedOver)
            continue;
        Count(quest);
        isChainCounted = true;
        // Reaching the last day also completes the login chain, which in turn feeds an
        // achievement.
        if (quest == Login_Login_Day20)
            CheckQuestSuccessQuest(ToInt(Login_QuestScess));
    }
}

void QuestAdmin::CheckPlayQuest(eGameMode mode)
{
    if (const std::optional<int> offset = QuestOffsetOf(mode)) {
        Count(Daily_Play_BattleRoyal + *offset);
        Count(Weekly_Play_BattleRoyal + *offset);
    }
}

void QuestAdmin::CheckKillQuest(int killCnt)
{
    // The checks are not exclusive: 5 kills add one to the triple quest, one to the penta quest
    // and five to the running total.
    if (killCnt >= 3)
        Count(Weekly_Kill_Triple);
    if (killCnt >= 5)
        Count(Achieve_Kill_Penta);
    Count(Achieve_Kill_Anything, killCnt);
}

void QuestAdmin::CheckRankingQuest(eGameMode mode, int ranking)
{
    if (const std::optional<int> offset = QuestOffsetOf(mode); offset && ranking == 1) {
        Count(Weekly_Ranking_1_BattleRoyal + *offset);
        Count(Achieve_Ranking_1_BattleRoyal + *offset);
    }
}

void QuestAdmin::AddBox(int itemCode, int count) { AddBox({{itemCode, count}}); }

void QuestAdmin::AddBox(const std::map<int, int>& countByItemCode)
{
    int total = 0;
    for (const auto& [itemCode, count] : countByItemCode)
        total += count;

    for (const auto& [code, progress] : GetCurrKindQuests(eQuestKind::AddBox)) {
        // The high-class quest takes just its own boxes, the others take the total. Two high-class
        // boxes and three of another kind give 2 to the first and 5 to the rest.
        if (code != ToInt(Daily_AddBox_HighClass))
            AddQuestCount(code, *progress, total);
        else if (countByItemCode.contains(Constants::HIGHCLASS_BOX_CODE))
            AddQuestCount(code, *progress, countByItemCode.at(Constants::HIGHCLASS_BOX_CODE));
    }
}

void QuestAdmin::CheckReinforceQuest(const EquipItemData& item)
{
    Count(Weekly_Reinforce_Anything5);
    Count(Weekly_Reinforce_Anything10);

    constexpr int FirstLevel = 5;
    constexpr int LevelsPerPiece = 6;
    const std::optional<int> piece = PieceIndexOf(item);
    // Each piece owns six codes in a row, for levels 5 to 10. Position 4 at level 7 gives 4 * 6 +
    // 2 = 26 codes past the weapon's level 5. Only the level the item now has is counted, not
    // those below it, so this has to be called after each single reinforcement.
    const int level = item.ReinforceCount - FirstLevel;
    if (!piece || level < 0 || level >= LevelsPerPiece)
        return;
    if (item.Rank == eItemRank::Rare)
        Count(Achieve_Reinforce_RareWeapon5 + (*piece * LevelsPerPiece + level));
    if (item.Rank == eItemRank::Unique)
        Count(Achieve_Reinforce_UniqueWeapon5 + (*piece * LevelsPerPiece + level));
}

void QuestAdmin::CheckDisassemblyQuest(int itemCnt)
{
    Count(Weekly_Disassembly_Anything, itemCnt);
    // Disassembling and selling share this daily quest, so the items count here as well as in the
    // weekly one.
    Count(Daily_DisassemblyOrSell_Anything, itemCnt);
}

void QuestAdmin::CheckSellQuest(int itemCnt) { Count(Daily_DisassemblyOrSell_Anything, itemCnt); }

void QuestAdmin::CheckPotionQuest(int usePotionCnt)
{
    Count(Weekly_Potion, usePotionCnt);
    Count(Achieve_Potion, usePotionCnt);
}

void QuestAdmin::CheckCharacterLevelUpQuest(std::span<const CharacterInfoPtr> characters)
{
    // Two heroes have reached a level when the second best has, and so on.
    std::vector<int> best = BestLevels(characters);
    // Always four entries: missing heroes become level 0, which reaches no target, and the fixed
    // indexes below stay valid.
    best.resize(4);

    CountLadder(Achieve_CharacterLevelUp_Anything5, Achieve_CharacterLevelUp_Anything100, 5, 5, best[0]);
    // 150 fits neither the steps of 5 before it nor the steps of 100 after it, so it is tested
    // alone. A best level of 210 counts the targets up to 100, then 150, then 200.
    if (best[0] >= 150)
        Count(Achieve_CharacterLevelUp_Anything150);
    CountLadder(Achieve_CharacterLevelUp_Anything200, Achieve_CharacterLevelUp_Anything400, 200, 100, best[0]);
    // Levels 40, 25 and 12 count 10 and 20 for two heroes, 10 for three, and nothing for four.
    CountLadder(Achieve_CharacterLevelUp_TwoCharacter10, Achieve_CharacterLevelUp_TwoCharacter100, 10, 10, best[1]);
    CountLadder(Achieve_CharacterLevelUp_ThreeCharacter10, Achieve_CharacterLevelUp_ThreeCharacter100, 10, 10, best[2]);
    CountLadder(Achieve_CharacterLevelUp_FourCharacter10, Achieve_CharacterLevelUp_FourCharacter100, 10, 10, best[3]);
}

void QuestAdmin::OpenBoxAnything(int totalCnt)
{
    for (const auto& [code, progress] : GetCurrKindQuests(eQuestKind::OpenBox))
        AddQuestCount(code, *progress, totalCnt);
}

void QuestAdmin::CheckAddItemQuest(std::span<const EquipItemPtr> items)
{
    // Relies on the ranks being declared from lowest to highest.
    const auto isMagicOrBetter = [](const EquipItemPtr& item) { return item->Rank >= eItemRank::Magic; };
    const int count = static_cast<int>(std::ranges::count_if(items, isMagicOrBetter));
    Count(Daily_AddItem_Magic, count);
    Count(Weekly_AddItem_Magic, count);
}

void QuestAdmin::CheckAccountLevelUpQuest(int level)
{
    CountLadder(Achieve_AccountLevelUp_1, Achieve_AccountLevelUp_10, 1, 1, level);
}

void QuestAdmin::CheckBuyItemQuest(int buyItemCnt) { Count(Weekly_BuyItem_Anything, buyItemCnt); }

void QuestAdmin::CheckUseReinforceStoneQuest(int useReinforceStoneCnt)
{
    Count(Weekly_UseReinforceStone, useReinforceStoneCnt);
}

void QuestAdmin::CheckAddCharacterQuest(std::span<const CharacterInfoPtr> characters)
{
    // BestLevels has one entry per different hero, so its size leaves out second copies.
    const int heroCount = static_cast<int>(BestLevels(characters).size());
    CountLadder(Achieve_AddCharacter_NotSame1, Achieve_AddCharacter_NotSame4, 1, 1, heroCount);
}

void QuestAdmin::CheckAddInventorySlotQuest(int addCnt) { Count(Achieve_AddInventorySlot, addCnt); }

void QuestAdmin::CheckWearEquipQuest(const CharacterInfoData& character)
{
    const auto wornOf = [&](eItemRank rank) {
        // An empty slot is a null piece and must be tested before its rank is read. Ranks are
        // matched exactly: three Rare and two Magic pieces count Rare 1 to 3 and Magic 1 to 2, and
        // a Unique piece helps neither.
        const auto hasRank = [=](const EquipItemPtr& piece) { return piece && piece->Rank == rank; };
        return static_cast<int>(std::ranges::count_if(character.MainPieces(), hasRank));
    };
    CountLadder(Achieve_WearEquip_Magic1, Achieve_WearEquip_Magic5, 1, 1, wornOf(eItemRank::Magic));
    CountLadder(Achieve_WearEquip_Rare1, Achieve_WearEquip_Rare5, 1, 1, wornOf(eItemRank::Rare));
    CountLadder(Achieve_WearEquip_Unique1, Achieve_WearEquip_Unique5, 1, 1, wornOf(eItemRank::Unique));
}

void QuestAdmin::CheckLinkAccountQuest() { Count(Achieve_LinkAccount); }

void QuestAdmin::CheckEditNicknameQuest() { Count(Achieve_EditNickname); }

void QuestAdmin::CheckEditSkillQuest() { Count(Achieve_EditSkill); }

void QuestAdmin::CheckRankingRewardQuest(eRankingTitle title, int ranking)
{
    if (title != eRankingTitle::Slayer && title != eRankingTitle::Immortal)
        return;
    const bool isSlayer = title == eRankingTitle::Slayer;
    // First place counts here and again below, as it is within the top 500 too.
    if (ranking <= 500)
        Count(isSlayer ? Achieve_RankingReward_Slayer500 : Achieve_RankingReward_Immortal500);
    if (ranking == 1)
        Count(isSlayer ? Achieve_RankingReward_Slayer1 : Achieve_RankingReward_Immortal1);
}

void QuestAdmin::CheckClearWaveQuest(int wave)
{
    constexpr int WavesPerQuest = 5;
    for (const auto& [code, progress] : GetCurrKindQuests(eQuestKind::ClearWave)) {
        // The distance from the first code gives the target: the third quest needs wave 5 * (2 +
        // 1) = 15. Clearing wave 12 counts the first two.
        if (wave >= WavesPerQuest * (code - ToInt(Achieve_ClearWave_5) + 1))
            AddQuestCount(code, *progress, 1);
    }
}

void QuestAdmin::CheckQuestSuccessQuest(int code)
{
    // Codes of another kind are ignored, so a caller cannot advance an ordinary quest by this way.
    if (CodeToKind(code) == eQuestKind::QuestSucess)
        Count(static_cast<eQuestCode>(code));
    // The login chain passes its achievement on here, whereas daily and weekly completions do so
    // in CountCompletion when they are claimed.
    if (code == ToInt(Login_QuestScess))
        Count(Achieve_QuestSucess_LoginQuestSucess);
}

} // namespace Velk::Mobile
