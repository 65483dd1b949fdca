#pragma once

#include "base/OrderedMap.h"
#include "data/ADataModel.h"

// The enemies of one wave.
struct SurvivalAIInfoData {
    std::vector<int> ArrSpawnCount;
    int AtkValue = 0;
    int HpValue = 0;
};

// What one wave pays, or several together.
struct SurvivalRewardInfoData {
    void AddReward(const SurvivalRewardInfoData& other);

    int Gold = 0;
    int Abrasive = 0;
    int Dia = 0;
};

namespace Velk::Mobile {

// The waves of the survival mode, counted from 1.
class SurvivalDataModel final : public ADataModel {
public:
    void LoadTable();
    const SurvivalAIInfoData& GetSpawnInfo(int wave) const { return _spawnInfo.At(wave); }
    const SurvivalRewardInfoData& GetRewardInfo(int wave) const { return _rewardInfo.At(wave); }

private:
    void OnLoad() override;

    OrderedMap<int, SurvivalAIInfoData> _spawnInfo;
    OrderedMap<int, SurvivalRewardInfoData> _rewardInfo;
};

} // namespace Velk::Mobile
