/*
 * Fills item records from stored rows or bare codes, and looks up names, bonuses, costs and yields
 * in the item tables. Each way of making an item goes through SetItemCode, which derives the
 * fields that depend on the code alone; the caller then adds what belongs to the single item.
 * Loading must come first, since the lookups use the table pointers without a test.
 */
#include "data/items/ItemDataModel.h"

#include "base/Strings.h"
#include "data/Util.h"
#include "data/items/OptionDataModel.h"
#include "data/rows/Rows.h"
#include "data/tables/ItemTables.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

void ItemDataModel::OnLoad()
{
    _itemNameSO = &Util::GetTableAsset<ItemNameSO>();
    _reinforceNeedGoldSO = &Util::GetTableAsset<EquipReinforceNeedGoldSO>();
    _reinforceNeedStonSO = &Util::GetTableAsset<EquipReinforceNeedStoneSO>();
    _reinforceSO = &Util::GetTableAsset<EquipReinforceSO>();
    _sellSO = &Util::GetTableAsset<EquipSellSO>();
    _dismantleSO = &Util::GetTableAsset<EquipDisassemblySO>();
    // Loading again without an Unload keeps the existing object, so references handed out by
    // SetItemAdmin() stay valid.
    if (!_setItemAdmin)
        _setItemAdmin.emplace();
    SetLoadComplete();
}

std::string ItemDataModel::ItemCodeToNameCode(int code) const
{
    const std::string* key = _itemNameSO->Datas.Find(code);
    return key ? *key : std::string();
}

// A base name may itself hold an underscore, as those of the two ten-item boxes do.
std::string ItemDataModel::ItemCodeToName(int code) const
{
    return ReplaceAll(ItemCodeToNameCode(code), "item_name_", "");
}

// For an unknown code the bare prefix "item_icon_" is left, so an empty result can't serve as the
// test for one.
std::string ItemDataModel::ItemCodeToIcon(int code) const { return "item_icon_" + ItemCodeToName(code); }

std::string ItemDataModel::ItemCodeToInfo(int code) const { return "item_info_" + ItemCodeToName(code); }

// For 102301050 this gives category 1, kind 2 and rank 3. Fields that don't follow from the code,
// such as the count, GUID and time, are left as they were.
void ItemDataModel::SetItemCode(ItemDataBase& item, int code) const
{
    item.Code = code;
    item.Name = ItemCodeToNameCode(code);
    item.Categroy = ItemCodeToCategory(code);
    item.KindNum = ItemCodeToKindNum(code);
    item.Rank = ItemCodeToRank(code);
}

GeneralItemPtr ItemDataModel::CreateGeneralItem(const GeneralItemDB& row) const
{
    GeneralItemPtr item = CreateGeneralItem(row.ItemCode, row.Count);
    // Replaces the current time, which the other overload has just set, with the stored one.
    item->GetTime = ReadStoredDate(row.inDate);
    return item;
}

GeneralItemPtr ItemDataModel::CreateGeneralItem(int code, int count) const
{
    auto item = std::make_shared<GeneralItemData>();
    SetItemCode(*item, code);
    item->Count = count;
    item->GetTime = Engine::LocalNow();
    return item;
}

EquipItemPtr ItemDataModel::CreateEquipItem(const EquipItemDB& row) const
{
    auto item = std::make_shared<EquipItemData>();
    SetItemCode(*item, row.ItemCode);
    item->GUID = row.GUID;
    item->GetTime = ReadStoredDate(row.inDate);
    item->TargetStatudID = static_cast<eCharacterStatusID>(row.TargetStatusID);
    item->StartValue = row.ItemValue;
    item->ReinforceCount = row.ReinforceCount;
    // The row holds only the reinforcement level, so the bonus follows the table: a changed table
    // changes existing items too.
    item->ReinforceValue = GetReinforceValue(row.ItemCode, row.ReinforceCount);
    // The list looks like "1013_25,1021_5". An entry that doesn't split into two pieces is skipped
    // and the others are kept, so an item with no options simply gets an empty list.
    for (const std::string_view entry : Split(row.OptionCodeList, ',')) {
        if (const std::optional<OptionData> option = OptionDataModel::CreateOptionDataByOptionCode(entry))
            item->OptionDataList.push_back(*option);
    }
    return item;
}

int ItemDataModel::GetReinforceValue(int code, int currReinforce) const
{
    // The table starts at level 1, so level 3 reads index 2. Level 0 has no entry and would ask
    // for index -1.
    return currReinforce == 0 ? 0 : _reinforceSO->GetValue(code, currReinforce - 1);
}

int ItemDataModel::GetReinforceGold(int code, int reinforce) const
{
    // Unlike the bonus, the level is passed unshifted: index 0 is the price of going from 0 to 1.
    return _reinforceNeedGoldSO->GetValue(code, reinforce);
}

int ItemDataModel::GetReinforceStone(int code, int reinforce) const
{
    return _reinforceNeedStonSO->GetValue(code, reinforce);
}

int ItemDataModel::GetSellToGold(int code, int reinforce) const { return _sellSO->GetValue(code, reinforce); }

int ItemDataModel::GetDisassemblyToStone(int code, int reinforce) const
{
    return _dismantleSO->GetValue(code, reinforce);
}

} // namespace Velk::Mobile
