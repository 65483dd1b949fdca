/*
 * Looks up the prices of shop products, bag slots and stat resets, with Load needed first for the
 * two that read tables.
 */
#include "data/rules/PurchaseAdmin.h"

#include "data/Util.h"
#include "data/player/GameDataModel.h"
#include "data/tables/CharacterTables.h"
#include "data/tables/RewardTables.h"

namespace Velk::Mobile {

void PurchaseAdmin::Load()
{
    _shopSO = &Util::GetTableAsset<ShopSO>();
    _characterStatusInitSO = &Util::GetTableAsset<CharacterStatusInitSO>();
}

std::optional<PurchaseAdmin::ShopData> PurchaseAdmin::GetShopData(std::string_view key) const
{
    const auto* row = FindRow(_shopSO->Datas, &ShopSO::Data::ProductKey, key);
    // An unknown key is an ordinary result here, not a fatal one, so callers must check for it.
    if (!row)
        return std::nullopt;
    // The cast does no checking, so the table's numbers must match ePurchaseID.
    return ShopData{static_cast<ePurchaseID>(row->PurchaseID), row->Price, row->RewardCode, row->RewardCount};
}

PurchaseAdmin::AddSlotData PurchaseAdmin::GetAddSlotData(int index)
{
    // Only the price depends on the index; the currency and the number of slots are fixed.
    return {ePurchaseID::Diamond, GameDataModel::GetSlotAddPrice(index), Constants::SlotsPerPurchase};
}

int PurchaseAdmin::GetCharacterStatusInitPrice(int resetNumber) const
{
    return _characterStatusInitSO->GetPrice(resetNumber);
}

} // namespace Velk::Mobile
