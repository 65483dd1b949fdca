#pragma once

#include "base/Json.h"
#include "base/Result.h"
#include "data/Enums.h"

#include <map>

struct ResultRewardRankingSO;
struct ResultRewardKillSO;
struct ResultRewardLevelSO;
struct WealthBoxOpenSO;

namespace Velk::Mobile {

// Decodes reward codes through the downloaded chart, and knows what matches and boxes pay.
class RewardAdmin {
public:
    // What a reward code's first digit grants. Of items, only the main kind GeneralItemKind goes to the bag's stacks;
    // a match's box rewards are items of any main kind. Of wealth, the main kind is the eWealthID.
    VELK_NESTED_ENUM(eCategory, None, Item, Wealth, Character, Experience, Trophy);
    static constexpr int GeneralItemKind = 3;

    // A reward code's five digits, C M D NN, and the thing it grants: gold (1), diamonds (2), an item or a hero.
    struct RewardCodeData {
        bool Is(eCategory category) const { return Category == ToInt(category); }
        // The store tells its two currencies apart by the main kind alone, whatever the category.
        std::optional<eWealthID> Currency() const { return EnumFromInt<eWealthID>(MainKind); }
        bool IsGold() const { return Is(eCategory::Wealth) && Currency() == eWealthID::Gold; }
        bool IsDiamond() const { return Is(eCategory::Wealth) && Currency() == eWealthID::Diamond; }
        bool IsGeneralItem() const { return Is(eCategory::Item) && MainKind == GeneralItemKind; }

        int Category = 0;
        int MainKind = 0;
        int DetailKind = 0;
        int Number = 0;
        int ReferenceCode = 0;
    };

    struct ResultRewardRankinData {
        int RewardCode = 0;
        int RewardCount = 0;
    };

    struct ResultRewardKillData {
        int RewardCode = 0;
        int RewardCount = 0;
    };

    struct ResultRewardUserLevelData {
        int RewardCode = 0;
        std::string MinMax;
    };

    void Load();

    // Takes the chart's array of rows. A chart as long as the one held counts as the same; a bad one changes nothing.
    Status SetRewardData(const Json& rows);
    // An unknown code is logged and gives all zeros, which grants nothing.
    RewardCodeData GetRewardCodeData(int rewardCode) const;

    std::vector<ResultRewardRankinData> GetResultRewardRankinData(int ranking) const;
    std::vector<ResultRewardKillData> GetResultRewardKillDataList(int killCount) const;
    std::optional<ResultRewardUserLevelData> GetResultRewardUserLevelData(int level) const;

    const std::string& GetWealthMinMax(int itemCode) const;
    // Rolls what one gold or diamond box holds.
    int GetWealth(int itemCode) const;
    // Rolls the item code that one crafting box holds.
    static int GetCraftingIngredient();

private:
    std::map<int, RewardCodeData> _rewardCodeTable;
    const ResultRewardRankingSO* _rewardRankingSO = nullptr;
    const ResultRewardKillSO* _rewardKillSO = nullptr;
    const ResultRewardLevelSO* _rewardLevelSO = nullptr;
    const WealthBoxOpenSO* _wealthBoxOpenSO = nullptr;
};

} // namespace Velk::Mobile
