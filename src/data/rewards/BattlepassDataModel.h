#pragma once

#include "data/ADataModel.h"
#include "data/Enums.h"

struct BattlepassRewardSO;
struct BattlepassStepSO;

namespace Velk::Mobile {

struct BattlepassData {
    int Step = 0;
    int RewardCode = 0;
    int RewardCount = 0;
    int ReferenceCode = 0;
};

// The steps of the battle pass, counted from 1, and their rewards. The title sequence loads this model.
class BattlepassDataModel final : public ADataModel {
public:
    int MaxStep() const { return _maxStep; }
    BattlepassData GetBattlepassData(eBattlepassKind kind, int step) const;
    // 0 for a step that does not exist.
    int GetStepTrophy(int targetStep) const;
    int GetCurrentStep(int currTrophy) const;

    void Unload() override;

private:
    void OnLoad() override;

    const BattlepassRewardSO* _bpRewardSO = nullptr;
    const BattlepassStepSO* _bpStepSO = nullptr;
    int _maxStep = 0;
};

} // namespace Velk::Mobile
