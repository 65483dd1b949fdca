/*
 * Makes the rows of new items and looks up what reinforcing, selling and dismantling equipment
 * costs or yields. Load takes the range table from the table assets and the other five from
 * ItemDataModel, and must run before the non-static methods. CreateEquipItem gets the item's
 * status and value range through GetEquipStandard, while the price methods pass the item code and
 * reinforcement count straight to their table.
 */
#include "data/rules/ItemAdmin.h"

#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/items/ItemDataModel.h"
#include "data/tables/ItemTables.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

void ItemAdmin::Load()
{
    const ItemDataModel& items = DataModelManager::Require<ItemDataModel>();
    _equipItemMinMaxSO = &Util::GetTableAsset<EquipStandardSO>();
    _reinforceNeedGoldSO = &items.ReinforceNeedGoldSO();
    _reinforceNeedStonSO = &items.ReinforceNeedStoneSO();
    _reinforceSO = &items.ReinforceSO();
    _sellSO = &items.SellSO();
    _dismantleSO = &items.DismantleSO();
}

ItemAdmin::EquipStandardData ItemAdmin::GetEquipStandard(int itemCode) const
{
    const auto* row = FindRow(_equipItemMinMaxSO->Datas, &EquipStandardSO::Data::ItemCode, itemCode);
    if (!row)
        Fatal("EquipStandardSO has no row for item {}", itemCode);
    return {.TargetStatusID = row->StatudID, .MinMax = row->Value};
}

EquipItemDB ItemAdmin::CreateEquipItem(int itemCode, bool isWear) const
{
    // An item code without a standard row ends in Fatal here, before a row is built.
    const EquipStandardData standard = GetEquipStandard(itemCode);
    // The fields not named keep their defaults: no reinforcement, an empty option list and a
    // creation stamp for inDate.
    return {
        .GUID = Util::GetNonHyphenGUID(),
        .ItemCode = itemCode,
        .Category = ToInt(ItemDataModel::ItemCodeToCategory(itemCode)),
        .Kind = ItemDataModel::ItemCodeToKindNum(itemCode),
        .TargetStatusID = standard.TargetStatusID,
        .ItemValue = Util::GetMinMaxToInt(standard.MinMax),
        .IsWear = isWear,
    };
}

GeneralItemDB ItemAdmin::CreateGenenralItem(int itemCode, int cnt) { return {.ItemCode = itemCode, .Count = cnt}; }

int ItemAdmin::CreateAccessoriesItemCode(eAccessoriesKind kind)
{
    // The upper bound is excluded, so 80 to 99 are the 20 rolls in 100 that give Unique.
    const eItemRank rank = Engine::GetRandom().Range(0, 100) >= 80 ? eItemRank::Unique : eItemRank::Rare;
    // Gives 0, 1 or 2.
    const int number = Engine::GetRandom().Range(0, 3);
    return ItemDataModel::MakeItemCode(eItemCategory::Accessories, ToInt(kind), ToInt(rank), number);
}

int ItemAdmin::GetRainforceNeedGoldData(int itemCode, int currReinforce) const
{
    // Costs are looked up by the count before the reinforcement, so the first one reads entry 0.
    return _reinforceNeedGoldSO->GetValue(itemCode, currReinforce);
}

int ItemAdmin::GetRainforceNeedStoneData(int itemCode, int currReinforce) const
{
    return _reinforceNeedStonSO->GetValue(itemCode, currReinforce);
}

int ItemAdmin::GetNextReinforceValue(int itemCode, int nextReinforce) const
{
    // Bonuses are stored from the first reinforcement on, so nextReinforce must be at least 1.
    // Going from 2 to 3 passes 3 and reads entry 2, the same entry number the cost lookups use for
    // that step.
    return _reinforceSO->GetValue(itemCode, nextReinforce - 1);
}

int ItemAdmin::GetGoldToSell(int itemCode, int currReinforce) const
{
    return _sellSO->GetValue(itemCode, currReinforce);
}

int ItemAdmin::GetStoneToDisassembly(int itemCode, int currReinforce) const
{
    return _dismantleSO->GetValue(itemCode, currReinforce);
}

} // namespace Velk::Mobile
