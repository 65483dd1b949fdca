/*
 * Turns reward codes into their parts and looks up or rolls what matches, levels and boxes pay.
 * The codes come from a chart that SetRewardData takes at run time, while the other rewards come
 * from table assets that Load must set first. GetRewardCodeData reads only the chart, so it finds
 * nothing until SetRewardData has succeeded with rows. Match and level lookups return codes, which
 * it can then decode.
 */
#include "data/rules/RewardAdmin.h"

#include "base/Strings.h"
#include "data/Util.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {
namespace {

// Accepts a cell holding text or a bare number by bringing both to text before parsing. A missing
// column gives no value.
std::optional<int> ReadChartCell(const Json& row, const char* column)
{
    const auto cell = row.find(column);
    if (cell == row.end())
        return std::nullopt;
    return ParseInt(cell->is_string() ? cell->get<std::string>() : ToJsonText(*cell));
}

RewardAdmin::RewardCodeData Decode(int code, int referenceCode)
{
    // Peels the digits off from the left: 13205 gives category 1, main kind 3, detail kind 2 and
    // number 5.
    return {
        .Category = code / 10000,
        .MainKind = code % 10000 / 1000,
        .DetailKind = code % 1000 / 100,
        .Number = code % 100,
        .ReferenceCode = referenceCode,
    };
}

} // namespace

void RewardAdmin::Load()
{
    _rewardRankingSO = &Util::GetTableAsset<ResultRewardRankingSO>();
    _rewardKillSO = &Util::GetTableAsset<ResultRewardKillSO>();
    _rewardLevelSO = &Util::GetTableAsset<ResultRewardLevelSO>();
    _wealthBoxOpenSO = &Util::GetTableAsset<WealthBoxOpenSO>();
}

Status RewardAdmin::SetRewardData(const Json& rows)
{
    if (!rows.is_array())
        return Fail("The reward chart has no rows");
    if (rows.size() == _rewardCodeTable.size())
        return {};

    // Rows are gathered in a separate table and moved in only after the last one passes, so a
    // failure midway leaves the held chart whole.
    std::map<int, RewardCodeData> table;
    for (const Json& row : rows) {
        const std::optional<int> code = ReadChartCell(row, "rewardcode");
        const std::optional<int> referenceCode = ReadChartCell(row, "referencecode");
        // Each earlier row added exactly one entry, so the size plus one is this row's number,
        // counted from 1.
        if (!code || !referenceCode)
            return Fail("Row {} of the reward chart is unreadable", table.size() + 1);
        // emplace refuses a key that is already there, which is how a repeated code is noticed.
        if (!table.emplace(*code, Decode(*code, *referenceCode)).second)
            return Fail("The reward chart repeats the code {}", *code);
    }
    _rewardCodeTable = std::move(table);
    return {};
}

RewardAdmin::RewardCodeData RewardAdmin::GetRewardCodeData(int rewardCode) const
{
    if (const auto found = _rewardCodeTable.find(rewardCode); found != _rewardCodeTable.end())
        return found->second;
    Log::Error("The reward code {} is not in the chart", rewardCode);
    return {};
}

std::vector<RewardAdmin::ResultRewardRankinData> RewardAdmin::GetResultRewardRankinData(int ranking) const
{
    // One ranking may have several rows; all are returned in table order, and a ranking without
    // rows gives an empty list.
    std::vector<ResultRewardRankinData> rewards;
    for (const ResultRewardRankingSO::Data& row : _rewardRankingSO->Datas) {
        if (row.Ranking == ranking)
            rewards.push_back({row.RewardCode, row.RewardCount});
    }
    return rewards;
}

std::vector<RewardAdmin::ResultRewardKillData> RewardAdmin::GetResultRewardKillDataList(int killCount) const
{
    std::vector<ResultRewardKillData> rewards;
    for (const ResultRewardKillSO::Data& row : _rewardKillSO->Datas) {
        // The count must match exactly: with rows for 3 and 5 kills, 4 kills pay nothing.
        if (row.KillCount == killCount)
            rewards.push_back({row.RewardCode, row.RewardCount});
    }
    return rewards;
}

std::optional<RewardAdmin::ResultRewardUserLevelData> RewardAdmin::GetResultRewardUserLevelData(int level) const
{
    const auto* row = FindRow(_rewardLevelSO->Datas, &ResultRewardLevelSO::Data::Level, level);
    if (!row)
        return std::nullopt;
    // The amount stays a range in text form, which the caller still has to roll.
    return ResultRewardUserLevelData{row->RewardCode, row->RewardCount};
}

const std::string& RewardAdmin::GetWealthMinMax(int itemCode) const
{
    // The reference points into the table asset, not at a copy.
    if (const std::string* range = _wealthBoxOpenSO->Datas.Find(itemCode))
        return *range;
    Fatal("WealthBoxOpenSO has no row for item {}", itemCode);
}

int RewardAdmin::GetWealth(int itemCode) const { return Util::GetMinMaxToInt(GetWealthMinMax(itemCode)); }

int RewardAdmin::GetCraftingIngredient()
{
    using namespace Constants;
    // Each of the four materials is listed once, so none is weighted by repetition.
    static constexpr int Materials[] = {RING_BLUEPRINT, EARRING_BLUEPRINT, NECKLACE_BLUEPRINT, ACCESSORIES_INGREDIENT};
    return Engine::GetRandom().Pick(Materials);
}

} // namespace Velk::Mobile
