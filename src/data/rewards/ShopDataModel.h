#pragma once

#include "data/ADataModel.h"
#include "data/Enums.h"

#include <map>
#include <optional>

struct ProductData {
    eProductKey ProductKey = eProductKey::shop_dia_ad;
    ePurchaseID PurchaseID = ePurchaseID::Free;
    int Price = 0;
    eStoreType StoreType = eStoreType::Item;
    std::string Picture;
};

// A product that opens a box of equipment: the box's item code, the pieces it draws, and the timer after which it is
// free once.
struct BoxProduct {
    int ItemCode = 0;
    int DrawCount = 1;
    std::optional<eRewardTimeID> FreeTimer;
};

// The store's products and prices, tab by tab.
class ShopDataModel final : public ADataModel {
public:
    using ProductsByTab = std::map<eStoreType, std::vector<ProductData>>;

    // Nothing for a product of another kind. The store and the backend both ask here, so that they agree.
    static std::optional<BoxProduct> BoxOf(eProductKey key);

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
