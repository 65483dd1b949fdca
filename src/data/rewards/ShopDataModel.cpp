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
        const ProductData product{.ProductKey = EnumExtention::Parse<eProductKey>(row.ProductKey),
                                  .PurchaseID = static_cast<ePurchaseID>(row.PurchaseID),
                                  .Price = row.Price,
                                  .StoreType = EnumExtention::Parse<eStoreType>(row.StoreType),
                                  .Picture = row.Picture};
        _productDatas[product.StoreType].push_back(product);
    }
}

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
    return tab == _productDatas.end() ? nullptr : FindRow(tab->second, &ProductData::ProductKey, key);
}
