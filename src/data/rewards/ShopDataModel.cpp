#include "data/rewards/ShopDataModel.h"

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
    _productDatas.clear();
    for (const ShopSO::Data& row : Util::GetTableAsset<ShopSO>().Datas) {
        const auto key = EnumExtention::Parse<eProductKey>(row.ProductKey);
        _productDatas[GetStoreType(key)].push_back({key, static_cast<ePurchaseID>(row.PurchaseID), row.Price});
    }
}

eStoreType ShopDataModel::GetStoreType(eProductKey key)
{
    using enum eProductKey;
    struct Shelf {
        eProductKey First;
        eProductKey Last;
        eStoreType Tab;
    };
    static constexpr Shelf Shelves[] = {
        {shop_dia_ad, shop_dia_8700, eStoreType::Diamond},
        {shop_dia_300, shop_dia_10000, eStoreType::Diamond},
        {shop_gold_ad, shop_gold_100000, eStoreType::Gold},
        {shop_character_ridav, shop_character_hanjo, eStoreType::Character},
        {shop_character_freya, shop_character_freya, eStoreType::Character},
        {shop_etc_healpotion, shop_etc_upscale_weaponbox_10, eStoreType::Item},
    };
    for (const Shelf& shelf : Shelves) {
        if (key >= shelf.First && key <= shelf.Last)
            return shelf.Tab;
    }
    return eStoreType::Ingredient;
}

const ProductData* ShopDataModel::GetProductData(eProductKey key) const
{
    const auto tab = _productDatas.find(GetStoreType(key));
    return tab == _productDatas.end() ? nullptr : FindRow(tab->second, &ProductData::ProductKey, key);
}
