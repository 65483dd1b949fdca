#pragma once

#include "base/OrderedMap.h"
#include "core/BaseMessage.h"
#include "data/characters/CharacterInfoData.h"

// The inventory panel: choosing the hero, buying slots and reinforcing.
namespace Velk::Mobile {

// Rebuilds the panel from the models.
struct InitLobbyInventoryUIMsg : BaseMessage {};

struct ClickBtnOpenChageCharacterPopupMsg : BaseMessage {};

struct InitChangeCharacterPopupMsg : BaseMessage {
    OrderedMap<std::string, CharacterInfoPtr> Characters;
    std::string CurrentCharacterGUID;
};

struct ChangeCurrentCharacterMsg : BaseMessage {
    std::string CharacterGUID;
};

struct ClickBtnInventoryAddSlotMsg : BaseMessage {};

// Asks for the price of so many steps of slots, which SetAddSlotPriceMsg gives at once.
struct ClickBtnSlotAddCountMsg : BaseMessage {
    int Count = 0;
};

struct SetAddSlotPriceMsg : BaseMessage {
    int Price = 0;
};

struct ClickBtnAddSlotDeciedMsg : BaseMessage {
    int SlotCount = 0;
    int TotalPrice = 0;
};

struct InitItemReinforcePopupMsg : BaseMessage {
    EquipItemPtr EquipItemData;
    int NeedStone = 0;
    int NeedGold = 0;
    bool IsEnoughStone = false;
    bool IsEnoughGold = false;
    int NextReinforceValue = 0;
    bool IsWear = false;
    bool IsUpdate = false;
};

struct ClickBtnReinforceDeciedMsg : BaseMessage {
    EquipItemPtr EquipItemData;
    bool IsWear = false;
};

// A reinforcement has been stored.
struct ReinforceCompleteMsg : BaseMessage {
    int LevelBefore = 0;
    int ValueBefore = 0;
    int ValueAfter = 0;
};

} // namespace Velk::Mobile
