#pragma once

#include "core/BaseMessage.h"
#include "data/items/ItemData.h"

// Opening the boxes in the bag.
namespace Velk::Mobile {

struct ClickSlotGeneralItemMsg : BaseMessage {
    GeneralItemPtr GeneralItemData;
};

struct InitItemBoxInfoPopupMsg : BaseMessage {
    GeneralItemPtr GeneralItemData;
    int OpenMaxBoxCount = 0;
};

struct ClickOpenBoxBtnMsg : BaseMessage {
    GeneralItemPtr GeneralItemData;
    int UseCount = 0;
};

struct InitOpenBoxItemListPopupMsg : BaseMessage {
    GeneralItemPtr CurrBoxItemData; // What is left of the stack; null when it is used up.
    std::vector<EquipItemPtr> EquipItemList;
    std::vector<GeneralItemPtr> GeneralItemList;
};

struct InitOpenBoxWealthPopupMsg : BaseMessage {
    eWealthID WealthID = eWealthID::Gold;
    int AddCount = 0;
    GeneralItemPtr BoxItem;
    bool IsReOpen = false;
    int BoxItemCode = 0;
    int OpenMaxBoxCount = 0;
};

struct ClickBtnWealthPopupCloseMsg : BaseMessage {
    bool IsReOpen = false;
    int BoxItemCode = 0;
    int BoxCount = 0;
};

struct ClickBtnItemListPopupCloseMsg : BaseMessage {};

} // namespace Velk::Mobile
