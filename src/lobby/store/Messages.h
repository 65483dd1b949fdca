#pragma once

#include "data/items/ItemData.h"
#include "data/rewards/ShopDataModel.h"
#include "lobby/Messages.h"

namespace Velk::Mobile {

struct InitStoreUIMsg : BaseMessage {
    eStoreType TabType = eStoreType::Item;
    bool IsBuyBattlepass = false;
};

// IsFree says, here and below, that the product's timer was seen to have run out.
struct ClickBtnProductMainMsg : BaseMessage {
    ::ProductData ProductData;
    bool IsFree = false;
};

struct InitPurchaseCheckPopupMsg : BaseMessage {
    ::ProductData ProductData;
    bool IsFree = false;
};

struct ClickBtnPurchaseMsg : BaseMessage {
    ::ProductData ProductData;
    int PurchaseCnt = 1;
    bool IsFree = false;
};

struct ClickRePurchaseBtnMsg : BaseMessage {
    ::ProductData ProductData;
};

struct ClickBtnChangeCharacterMsg : BaseMessage {
    ::ProductData ProductData;
};

struct ClickBtnBattlepassMsg : BaseMessage {
    eBattlepassKind BattlepassKind = eBattlepassKind::Free;
};

struct InitStoreOpenBoxItemListPopupMsg : BaseMessage {
    std::vector<EquipItemPtr> EquipItemList;
    ::ProductData ProductData;
};

struct ClickStoreEquipItemSlotBtnMsg : BaseMessage {
    EquipItemPtr EquipItem;
};

struct ClickStoreItemListPopupCloseBtnMsg : BaseMessage {};

struct InitStoreItemInfoPopupMsg : BaseMessage {
    EquipItemPtr SelectEquipItemData;
    EquipItemPtr WearEquipItemData; // null when nothing of the kind is worn
};

struct ClickBtnPurchaseStaminaMsg : BaseMessage {
    ePriceType PriceType = ePriceType::Gold;
};

} // namespace Velk::Mobile
