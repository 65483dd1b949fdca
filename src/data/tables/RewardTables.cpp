/*
 * Loads the tables of quests, rewards and store products. Each line becomes one row, or one entry
 * in each of the three battle-pass lists, in the order of the file. Numbers are checked by the
 * line as they are read, while the store rows also have their names and uniqueness checked before
 * they are added. Amounts and ranks given as ranges stay text, so their readers must split them.
 */
#include "data/tables/RewardTables.h"

#include "base/TypeName.h"
#include "data/Enums.h"

void QuestSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        // Category, Kind, Index and Note are left unread, yet the header must name them. With
        // maxCnt 10 and stepCnt 5, Threshold gives 10 for step 0 and 20 for step 2.
        const QuestData quest{
            .maxCnt = line.Int(eColumn::maxCnt),
            .stepCnt = line.Int(eColumn::stepCnt),
            .maxStep = line.Int(eColumn::maxStep),
            .rewardCode = line.Int(eColumn::rewardCode),
            .rewardCnt = line.Int(eColumn::rewardCnt),
            .rewardStepBonus = line.Int(eColumn::rewardStepBonus),
        };
        // The dictionary keeps the order of insertion, and a repeated code fails with this line's
        // number.
        Datas.AddRow(line, line.Int(eColumn::Code), quest);
    }
}

void AttendanceSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.Day = line.Int(eColumn::Day),
                         .RewardCode = line.Int(eColumn::RewardCode),
                         .RewardCount = line.Int(eColumn::RewardCount)});
}

void BattlepassRewardSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines)) {
        // One line feeds all three lists, so the same index stands for the same step in each.
        // Adding to only some of them would break that.
        const int step = line.Int(eColumn::Step);
        FreeDataList.push_back(
            {.Step = step, .RewardCode = line.Int(eColumn::FreeCode), .RewardCount = line.Int(eColumn::FreeCount)});
        PremiumDataList.push_back({.Step = step,
                                   .RewardCode = line.Int(eColumn::PremiumCode),
                                   .RewardCount = line.Int(eColumn::PremiumCount)});
        AwakeningDataList.push_back({.Step = step,
                                     .RewardCode = line.Int(eColumn::AwakeningCode),
                                     .RewardCount = line.Int(eColumn::AwakeningCount)});
    }
}

void RankingRewardSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .Title = line.Text(eColumn::Title),
            .Ranking = line.IntRange(eColumn::Ranking),
            .RewardCode = line.Int(eColumn::RewardCode),
            .RewardCount = line.Int(eColumn::RewardCount),
        });
    }
}

void ResultRewardKillSO::Generate(TableLines lines)
{
    // Rows go into a vector and not a dictionary, whose AddRow would refuse a second reward for
    // the same count.
    for (const TableLine& line : lines)
        Datas.push_back({.KillCount = line.Int(eColumn::KillCount),
                         .RewardCode = line.Int(eColumn::RewardCode),
                         .RewardCount = line.Int(eColumn::RewardCount)});
}

void ResultRewardLevelSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.Level = line.Int(eColumn::Level),
                         .RewardCode = line.Int(eColumn::RewardCode),
                         .RewardCount = line.IntRange(eColumn::RewardCount)});
}

void ResultRewardRankingSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.Ranking = line.Int(eColumn::Ranking),
                         .RewardCode = line.Int(eColumn::RewardCode),
                         .RewardCount = line.Int(eColumn::RewardCount)});
}

namespace {

// Only checks the name; the row goes on to store the text, not the enumerator. E cannot be deduced
// from the arguments, so the caller must name it.
template <Velk::NamedEnum E>
void RequireMember(const TableLine& line, TableColumn column)
{
    const std::string& name = line.Text(column);
    if (!Velk::EnumFromName<E>(name))
        line.Fail(column, fmt::format("\"{}\" is no member of {}", name, Velk::ShortTypeName<E>()));
}

} // namespace

// A product and its tab are named by enumerations, so a row can only be for a product the game knows.
void ShopSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        // Both checks come before the row is added and report the column at fault, so a misspelt
        // product or tab stops the load here.
        RequireMember<Velk::Mobile::eProductKey>(line, eColumn::ProductKey);
        RequireMember<Velk::Mobile::eStoreType>(line, eColumn::StoreType);
        // The store would otherwise sell the first row's goods at the first row's price and ignore the second.
        if (FindRow(Datas, &Data::ProductKey, line.Text(eColumn::ProductKey)))
            line.Fail(eColumn::ProductKey, fmt::format("{} is listed twice", line.Text(eColumn::ProductKey)));
        Datas.push_back({
            .ProductKey = line.Text(eColumn::ProductKey),
            .PurchaseID = line.Int(eColumn::PurchaseID),
            .Price = line.Int(eColumn::Price),
            .RewardCode = line.Int(eColumn::RewardCode),
            .RewardCount = line.Int(eColumn::RewardCount),
            .StoreType = line.Text(eColumn::StoreType),
            .Picture = line.Text(eColumn::Picture),
        });
    }
}
