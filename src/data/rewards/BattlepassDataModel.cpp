/*
 * Answers what each battle pass step costs and pays, from two tables that are fetched at load.
 * Rewards come from one track per kind of pass, while the trophies that a step needs are shared by
 * the tracks. The lookups follow the table pointers without a check, so they need a loaded model.
 */
#include "data/rewards/BattlepassDataModel.h"

#include "data/DataGateway.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/rules/RewardAdmin.h"
#include "data/tables/RewardTables.h"

namespace Velk::Mobile {
namespace {

const std::vector<BattlepassRewardSO::Data>* FindTrack(const BattlepassRewardSO& table, eBattlepassKind kind)
{
    switch (kind) {
    case eBattlepassKind::Free: return &table.FreeDataList;
    case eBattlepassKind::Premium: return &table.PremiumDataList;
    case eBattlepassKind::Awakening: return &table.AwakeningDataList;
    }
    return nullptr;
}

} // namespace

void BattlepassDataModel::OnLoad()
{
    _bpRewardSO = &Util::GetTableAsset<BattlepassRewardSO>();
    _bpStepSO = &Util::GetTableAsset<BattlepassStepSO>();
    _maxStep = static_cast<int>(_bpStepSO->Datas.size());
    SetLoadComplete();
}

void BattlepassDataModel::Unload()
{
    _bpRewardSO = nullptr;
    _bpStepSO = nullptr;
}

// An unknown kind gives empty data, but a step outside the track is fatal.
BattlepassData BattlepassDataModel::GetBattlepassData(eBattlepassKind kind, int step) const
{
    const auto* track = FindTrack(*_bpRewardSO, kind);
    if (!track)
        return {};
    if (step < 1 || step > std::ssize(*track))
        Fatal("The battle pass has no step {}", step);

    // Steps count from 1 and the list from 0, so the rows must stand in step order: step 3 reads
    // index 2.
    const BattlepassRewardSO::Data& row = (*track)[step - 1];
    return {
        .Step = row.Step,
        .RewardCode = row.RewardCode,
        .RewardCount = row.RewardCount,
        .ReferenceCode = DataModelManager::Gateway().RewardAdmin().GetRewardCodeData(row.RewardCode).ReferenceCode,
    };
}

int BattlepassDataModel::GetStepTrophy(int targetStep) const
{
    const int* trophies = _bpStepSO->Datas.Find(targetStep);
    return trophies ? *trophies : 0;
}

// Counts the steps before the first one that needs more trophies, so the table must ascend. With
// steps at 10, 20 and 30 trophies, 20 gives step 2, 9 gives 0 and 35 gives 3.
int BattlepassDataModel::GetCurrentStep(int currTrophy) const
{
    const IntIntSD& steps = _bpStepSO->Datas;
    const auto firstUnreached = std::ranges::find_if(steps, [=](const auto& step) { return step.second > currTrophy; });
    return static_cast<int>(firstUnreached - steps.begin());
}

} // namespace Velk::Mobile
