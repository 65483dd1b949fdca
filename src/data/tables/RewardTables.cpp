#include "data/tables/RewardTables.h"

void QuestSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        const QuestData quest{
            .maxCnt = line.Int(6),
            .stepCnt = line.Int(7),
            .maxStep = line.Int(8),
            .rewardCode = line.Int(9),
            .rewardCnt = line.Int(10),
            .rewardStepBonus = line.Int(11),
        };
        Datas.AddRow(line, line.Int(1), quest);
    }
}

void AttendanceSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.Day = line.Int(2), .RewardCode = line.Int(3), .RewardCount = line.Int(4)});
}

void BattlepassRewardSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines)) {
        const int step = line.Int(1);
        FreeDataList.push_back({.Step = step, .RewardCode = line.Int(2), .RewardCount = line.Int(3)});
        PremiumDataList.push_back({.Step = step, .RewardCode = line.Int(4), .RewardCount = line.Int(5)});
        AwakeningDataList.push_back({.Step = step, .RewardCode = line.Int(6), .RewardCount = line.Int(7)});
    }
}

void RankingRewardSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .Title = line.Text(1),
            .Ranking = line.IntRange(2),
            .RewardCode = line.Int(3),
            .RewardCount = line.Int(4),
        });
    }
}

void ResultRewardKillSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.KillCount = line.Int(1), .RewardCode = line.Int(2), .RewardCount = line.Int(3)});
}

void ResultRewardLevelSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.Level = line.Int(1), .RewardCode = line.Int(2), .RewardCount = line.IntRange(3)});
}

void ResultRewardRankingSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.Ranking = line.Int(1), .RewardCode = line.Int(2), .RewardCount = line.Int(3)});
}

void ShopSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .ProductKey = line.Text(1),
            .PurchaseID = line.Int(2),
            .Price = line.Int(3),
            .RewardCode = line.Int(4),
            .RewardCount = line.Int(5),
        });
    }
}
