/*
 * Groups the rows of the shop table by store tab and finds products in those groups. Loading
 * converts the table's text keys to enums once, and the lookups then search the tabs for a key.
 * Which products are equipment boxes is fixed in code and does not depend on the table.
 */
#include "data/rewards/ShopDataModel.h"

#include "data/Constants.h"
#include "data/EnumExtention.h"
#include "data/Util.h"
#include "data/tables/RewardTables.h"

void ShopDataModel::OnLoad()
{
    LoadShopTable();
    SetLoadComplete();
}

void ShopDataModel::LoadShopTable()
{
    // Without this a second load would list the products twice.
    _productDatas.clear();
    for (const ShopSO::Data& row : Util::GetTableAsset<ShopSO>().Datas) {
        const ProductData product{.ProductKey = EnumExtention::Parse<eProductKey>(row.ProductKey),
                                  .PurchaseID = static_cast<ePurchaseID>(row.PurchaseID),
                                  .Price = row.Price,
                                  .StoreType = EnumExtention::Parse<eStoreType>(row.StoreType),
                                  .Picture = row.Picture};
        _productDatas[product.StoreType].push_back(product);
    }
}

// The tenfold boxes have item codes of their own and draw 10 pieces. Just the three single upscale
// boxes carry a free timer here.
std::optional<BoxProduct> ShopDataModel::BoxOf(eProductKey key)
{
    using namespace Constants;
    using enum eProductKey;
    switch (key) {
    case shop_etc_freebox: return BoxProduct{.ItemCode = FREEBOX_CODE};
    case shop_etc_normal_equipbox: return BoxProduct{.ItemCode = NORMALBOX_CODE};
    case shop_etc_upscale_equipbox:
        return BoxProduct{.ItemCode = HIGHCLASS_BOX_CODE, .FreeTimer = eRewardTimeID::HighclassBox};
    case shop_etc_upscale_armorbox:
        return BoxProduct{.ItemCode = HIGHCLASS_ARMORBOX_CODE, .FreeTimer = eRewardTimeID::HighclassArmorBox};
    case shop_etc_upscale_weaponbox:
        return BoxProduct{.ItemCode = HIGHCLASS_WEAPONBOX_CODE, .FreeTimer = eRewardTimeID::HighclassWeaponBox};
    case shop_etc_upscale_armorbox_10: return BoxProduct{.ItemCode = HIGHCLASS_ARMORBOX_10, .DrawCount = 10};
    case shop_etc_upscale_weaponbox_10: return BoxProduct{.ItemCode = HIGHCLASS_WEAPONBOX_10, .DrawCount = 10};
    default: return std::nullopt;
    }
}

// Searches tab by tab, so a key listed on two tabs belongs to the one that comes first in the
// map's order.
eStoreType ShopDataModel::GetStoreType(eProductKey key) const
{
    for (const auto& [tab, products] : _productDatas)
        if (FindRow(products, &ProductData::ProductKey, key))
            return tab;
    return eStoreType::Ingredient;
}

const ProductData* ShopDataModel::GetProductData(eProductKey key) const
{
    const auto tab = _productDatas.find(GetStoreType(key));
    // An unlisted key arrives here with the ingredient tab, which may itself be absent; either way
    // the result is null.
    return tab == _productDatas.end() ? nullptr : FindRow(tab->second, &ProductData::ProductKey, key);
}
