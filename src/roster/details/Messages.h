#pragma once

#include "core/Message.h"
#include "data/items/ItemData.h"

// The details of a piece of equipment, and what the player can do from there.
namespace Velk::Mobile {

struct ClickBtnOpenItemInfoMsg : BaseMessage {
    EquipItemPtr EquipItemData;
    bool IsWear = false;
};

// What a cell does when its equipment is tapped.
inline void OpenItemDetails(EquipItemPtr item, bool isWear)
{
    Message::Send(ClickBtnOpenItemInfoMsg{.EquipItemData = std::move(item), .IsWear = isWear});
}

struct InitInventoryItemInfoPopupMsg : BaseMessage {
    EquipItemPtr SelectEquipItemData;
    EquipItemPtr WearEquipItemData; // Null when there is nothing to compare with.
    bool IsWear = false;
    bool IsPossibleWear = false;
};

struct InitItemComparePopupMsg : BaseMessage {
    EquipItemPtr EquipItemData; // The worn piece.
    EquipItemPtr SelectItemData;
    bool IsActiveEquipBtn = false;
};

struct EnterReinforcePopupMsg : BaseMessage {
    EquipItemPtr EquipItemData;
    bool IsWear = false;
};

struct ClickBtnWearMsg : BaseMessage {
    EquipItemPtr EquipItemData;
};

// Tells the lists of new items that a piece was put on or taken off.
struct UpdateGetItemMsg : BaseMessage {
    EquipItemPtr EquipItemData;
    bool IsWear = false;
};

} // namespace Velk::Mobile
