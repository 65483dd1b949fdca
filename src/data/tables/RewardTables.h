#pragma once

#include "data/tables/BaseTableAsset.h"

// A quest's targets and reward. It pays once per step; each step needs stepCnt more than the one before.
struct QuestData {
    static constexpr int EndlessSteps = 99;

    bool IsEndless() const { return maxStep == EndlessSteps; }
    int Threshold(int step) const { return maxCnt + step * stepCnt; }

    int maxCnt = 0;
    int stepCnt = 0;
    int maxStep = 0;
    int rewardCode = 0;
    int rewardCnt = 0;
    int rewardStepBonus = 0;
};

using IntQuestDataSD = SerializeDictionary<int, QuestData>;

// Every quest by its code, in the order in which they are listed and stored.
struct QuestSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Code, Category, Kind, Index, Note, maxCnt, stepCnt, maxStep, rewardCode, rewardCnt,
                       rewardStepBonus);

    void Generate(TableLines lines) override;

    IntQuestDataSD Datas;
};

// The reward of each day of the attendance week.
struct AttendanceSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Note, Day, RewardCode, RewardCount);

    struct Data {
        int Day = 0;
        int RewardCode = 0;
        int RewardCount = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// The three reward tracks of the battle pass, one entry per step.
struct BattlepassRewardSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Step, FreeCode, FreeCount, PremiumCode, PremiumCount, AwakeningCode, AwakeningCount);

    struct Data {
        int Step = 0;
        int RewardCode = 0;
        int RewardCount = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> FreeDataList;
    std::vector<Data> PremiumDataList;
    std::vector<Data> AwakeningDataList;
};

// Battle-pass step to the trophies it needs, both ascending.
struct BattlepassStepSO final : IntIntTable {
    VELK_TABLE_COLUMNS(Step, Trophies);
};

// What a band of ranks ("4_50") earns in a weekly ranking.
struct RankingRewardSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Title, Ranking, RewardCode, RewardCount);

    struct Data {
        std::string Title;
        std::string Ranking;
        int RewardCode = 0;
        int RewardCount = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// What a match pays for its kills; a count may have several rows.
struct ResultRewardKillSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(KillCount, RewardCode, RewardCount);

    struct Data {
        int KillCount = 0;
        int RewardCode = 0;
        int RewardCount = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// A reward and the range of its amount, per account level.
struct ResultRewardLevelSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Level, RewardCode, RewardCount);

    struct Data {
        int Level = 0;
        int RewardCode = 0;
        std::string RewardCount;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// What a match pays for the final place; a place may have several rows.
struct ResultRewardRankingSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Ranking, RewardCode, RewardCount);

    struct Data {
        int Ranking = 0;
        int RewardCode = 0;
        int RewardCount = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Account level to the trophy total at which it ends.
struct UserTrophySO final : IntIntTable {
    VELK_TABLE_COLUMNS(Level, Trophies);
};

// The store's products, in the order in which its tabs list them.
struct ShopSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(ProductKey, PurchaseID, Price, RewardCode, RewardCount, StoreType, Picture);

    struct Data {
        std::string ProductKey;
        int PurchaseID = 0;
        int Price = 0;
        int RewardCode = 0;
        int RewardCount = 0;
        std::string StoreType; // the tab that lists it
        std::string Picture;   // in the UIs atlas
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};
