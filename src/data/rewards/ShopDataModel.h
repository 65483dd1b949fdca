#pragma once

#include "data/ADataModel.h"
#include "data/Enums.h"

#include <map>

struct ProductData {
    eProductKey ProductKey = eProductKey::shop_dia_ad;
    ePurchaseID PurchaseID = ePurchaseID::Free;
    int Price = 0;
    eStoreType StoreType = eStoreType::Item;
    std::string Picture;
};

// The store's products and prices, tab by tab.
class ShopDataModel final : public ADataModel {
public:
    using ProductsByTab = std::map<eStoreType, std::vector<ProductData>>;

    void LoadShopTable();
    const ProductsByTab& ProductDatas() const { return _productDatas; }
    // The tab that the store table gives the product; a product that it does not list falls to the ingredients.
    eStoreType GetStoreType(eProductKey key) const;
    // The product on its tab, or null for a product that is not on sale.
    const ProductData* GetProductData(eProductKey key) const;

private:
    void OnLoad() override;

    ProductsByTab _productDatas;
};
