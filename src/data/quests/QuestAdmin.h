#pragma once

#include "data/characters/CharacterInfoData.h"
#include "data/tables/RewardTables.h"

namespace Velk::Mobile {

struct QuestDB;
enum class eQuestCode : int;

VELK_ENUM(eQuestCategory, Login = 1, Daily, Weekly, Achieve);
VELK_ENUM(eQuestKind, Login, Play, Kill, Ranking, AddBox, Reinforce, Disassembly, Potion, CharacterLevelUp, OpenBox,
          AddItem, AccountLevelUp, DisassemblyOrSell, BuyItem, UseReinforceStone, AddCharacter, AddInventorySlot,
          WearEquip, LinkAccount, EditNickname, EditSkill, RankingReward, ClearWave, QuestSucess = 99);

// The player's progress on one quest.
struct MyQuestData {
    bool operator==(const MyQuestData&) const = default;

    int currCnt = 0;
    int currStep = 0; // Steps claimed so far.
    bool canGetReward = false;
};

using MyQuestMap = OrderedMap<int, MyQuestData>;

// The quest engine: counts what the game reports, arms rewards and hands them out step by step. It changes only memory;
// whoever reports or claims also stores. A code that the table lacks counts nothing and pays nothing.
class QuestAdmin {
public:
    void SetQuestTable();
    const IntQuestDataSD& QuestTableDatas() const { return _questSO->Datas; }

    static eQuestCategory CodeToCategory(int code);
    static eQuestKind CodeToKind(int code);
    static std::string CodeToInfoKeyCode(int code);

    const MyQuestMap& LoginQuestDatas() const { return Of(eQuestCategory::Login).Quests; }
    const MyQuestMap& DailyQuestDatas() const { return Of(eQuestCategory::Daily).Quests; }
    const MyQuestMap& WeeklyQuestDatas() const { return Of(eQuestCategory::Weekly).Quests; }
    const MyQuestMap& AchieveQuestDatas() const { return Of(eQuestCategory::Achieve).Quests; }
    const MyQuestData& GetMyQuestData(int code) const;
    // The engine's own records, category by category in table order.
    OrderedMap<int, MyQuestData*> GetCurrKindQuests(eQuestKind kind);

    void AddQuestCount(int code, MyQuestData& progress, int cnt);
    // Claims one step of a quest whose reward waits, and gives the list text of its category.
    std::string GetChangeList(int code);
    // The step of a claim alone, without the counters or the completion quests.
    void SetQuestReward(int code);
    // Finished with everything claimed; without checkReward, a waiting reward is enough.
    bool GetIsClearQuest(int code, bool checkReward) const;
    int GetRewardCode(int code) const;
    int GetRewardCount(int code) const;

    // Recounts the waiting rewards.
    bool HasCanGetRewardQusest();
    int HasCanGetRewardQusestCnt() const { return _hasCanGetRewardQusestCnt; }
    int HasCanGetRewardQusestCnt(eQuestCategory category) const { return Of(category).WaitingRewardCount; }

    // The events, in QuestCounting.cpp. Those that report a state count again every time that it holds.
    void CheckLoginQuest();
    void CheckPlayQuest(eGameMode mode);
    void CheckKillQuest(int killCnt);
    void CheckRankingQuest(eGameMode mode, int ranking);
    void AddBox(int itemCode, int count);
    void AddBox(const std::map<int, int>& countByItemCode);
    void CheckReinforceQuest(const EquipItemData& item);
    void CheckDisassemblyQuest(int itemCnt);
    void CheckSellQuest(int itemCnt);
    void CheckPotionQuest(int usePotionCnt);
    void CheckCharacterLevelUpQuest(std::span<const CharacterInfoPtr> characters);
    void OpenBoxAnything(int totalCnt);
    void CheckAddItemQuest(std::span<const EquipItemPtr> items);
    void CheckAccountLevelUpQuest(int level);
    void CheckBuyItemQuest(int buyItemCnt);
    void CheckUseReinforceStoneQuest(int useReinforceStoneCnt);
    void CheckAddCharacterQuest(std::span<const CharacterInfoPtr> characters);
    void CheckAddInventorySlotQuest(int addCnt);
    void CheckWearEquipQuest(const CharacterInfoData& character);
    void CheckLinkAccountQuest();
    void CheckEditNicknameQuest();
    void CheckEditSkillQuest();
    void CheckRankingRewardQuest(eRankingTitle title, int ranking);
    void CheckClearWaveQuest(int wave);
    void CheckQuestSuccessQuest(int code);

    // Storage, in QuestStorage.cpp. A list text joins items "code_count_step_waiting" with commas.
    std::string GetMyLoginQuestDatas() const { return ListText(eQuestCategory::Login); }
    std::string GetMyDailyQuestDatas() const { return ListText(eQuestCategory::Daily); }
    std::string GetMyWeeklyQuestDatas() const { return ListText(eQuestCategory::Weekly); }
    std::string GetMyAchieveQuestDatas() const { return ListText(eQuestCategory::Achieve); }

    // Rebuilds all progress from the player's row (null for a new account), applies the resets that are due, counts
    // the day's first login, and gives the row to store.
    QuestDB LoadProgress(const QuestDB* stored);

    void ClearMyQuestAll();
    void CreateQuestData();
    // The first adds only codes that are not there yet; the second replaces only codes that are.
    void SetMyQuestDatas(std::string_view list);
    void UpdateMyQuestDatas(std::string_view list);
    void InitMyLoginQuest() { Reset(eQuestCategory::Login); }
    void InitMyDailyQuest() { Reset(eQuestCategory::Daily); }
    void InitMyWeeklyQuest() { Reset(eQuestCategory::Weekly); }
    void InitMyAchieveQuest() { Reset(eQuestCategory::Achieve); }

    // Quest days begin at 00:00 UTC, quest weeks on Monday.
    static bool CheckDailyResetDateTime(std::string_view storedStart);
    static bool CheckWeeklyResetDateTime(std::string_view storedStart);
    static DateTime GetDailyStartTime();
    static DateTime GetWeeklyStartTime();
    static std::string GetDailyStartTimeToString() { return GetDailyStartTime().ToIsoText(); }
    static std::string GetWeeklyStartTimeToString() { return GetWeeklyStartTime().ToIsoText(); }
    void SetDailyDateTime(std::string_view text);
    void SetWeeklyDateTime(std::string_view text);

private:
    struct Category {
        MyQuestMap Quests;
        int WaitingRewardCount = 0;
    };

    Category& Of(eQuestCategory category) { return _categories.at(ToInt(category) - 1); }
    const Category& Of(eQuestCategory category) const { return _categories.at(ToInt(category) - 1); }
    const MyQuestData* FindProgress(int code) const;
    MyQuestData* FindProgress(int code);

    void Count(eQuestCode code, int amount = 1);
    // Counts one for each quest of a run of codes whose target, first + step * position, the value has reached.
    void CountLadder(eQuestCode lowest, eQuestCode highest, int first, int step, int value);
    void CountCompletion(int claimedCode, eQuestCode completion, eQuestCode achievement);
    void ChangeWaitingCount(eQuestCategory category, int change);

    std::string ListText(eQuestCategory category) const;
    void Reset(eQuestCategory category);

    const QuestSO* _questSO = nullptr;
    std::array<Category, 4> _categories;
    int _hasCanGetRewardQusestCnt = 0;
    DateTime _dailyUpdateDateTime;
    DateTime _weeklyUpdateDateTime;
};

} // namespace Velk::Mobile
