#pragma once

#include "data/Enums.h"

struct ShopSO;
struct CharacterStatusInitSO;

namespace Velk::Mobile {

// What products, bag slots and stat resets cost.
class PurchaseAdmin {
public:
    struct ShopData {
        ePurchaseID PurchaseID = ePurchaseID::Free;
        int Price = 0;
        int RewardCode = 0;
        int RewardCount = 0;
    };

    struct AddSlotData {
        ePurchaseID PurchaseID = ePurchaseID::Diamond;
        int Price = 0;
        int Count = 0;
    };

    void Load();

    std::optional<ShopData> GetShopData(eProductKey key) const { return GetShopData(EnumName(key)); }
    std::optional<ShopData> GetShopData(std::string_view key) const;
    // index is the number of extensions bought before this one.
    static AddSlotData GetAddSlotData(int index);
    int GetCharacterStatusInitPrice(int resetNumber) const;

private:
    const ShopSO* _shopSO = nullptr;
    const CharacterStatusInitSO* _characterStatusInitSO = nullptr;
};

} // namespace Velk::Mobile
