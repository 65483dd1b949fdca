/*
 * Splits each row of the survival table into the enemies and the rewards of its wave, kept in two
 * maps under the wave number. Loading again overwrites the entries of the same waves, and
 * AddReward sums the payments of several waves.
 */
#include "data/rewards/SurvivalDataModel.h"

#include "data/Util.h"
#include "data/tables/MiscTables.h"

void SurvivalRewardInfoData::AddReward(const SurvivalRewardInfoData& other)
{
    Gold += other.Gold;
    Abrasive += other.Abrasive;
    Dia += other.Dia;
}

namespace Velk::Mobile {

void SurvivalDataModel::OnLoad()
{
    LoadTable();
    SetLoadComplete();
}

void SurvivalDataModel::LoadTable()
{
    for (const SurvivalInfoSO::Data& row : Util::GetTableAsset<SurvivalInfoSO>().Datas) {
        _spawnInfo[row.Wave] = {.ArrSpawnCount = row.ArrAICount, .AtkValue = row.Atk, .HpValue = row.Hp};
        _rewardInfo[row.Wave] = {.Gold = row.AddGold, .Abrasive = row.AddAbrasive, .Dia = row.AddDia};
    }
}

} // namespace Velk::Mobile
