/*
 * Carries the data that fills the guided lobby's panels and item popup, the requests to switch
 * tabs, and the fighters' positions for the guided match.
 */
#pragma once

#include "data/characters/CharacterInfoData.h"
#include "lobby/Messages.h"
#include "roster/cells/ItemSlot.h"
#include "tutorial/Messages.h"

// Sets up the screens of the guided lobby chapters.
namespace Velk::Mobile {

struct InitTutorialLobbyMainUIMsg : BaseMessage {
    eCharacterID CurrentCharacterID = eCharacterID::Rurur;
    int Level = 0;
};

// Slot counts are separate from the lists: 20 slots with 3 items show 17 empty cells, and items
// beyond the count aren't shown.
struct InitTutorialLobbyInventoryUIMsg : BaseMessage {
    CharacterInfoPtr CharacterInfo;
    int GeneralItemSlotCnt = 0;
    int WeaponItemSlotCnt = 0;
    int ArmorItemSlotCnt = 0;
    std::vector<GeneralItemPtr> GeneralItemList;
    std::vector<EquipItemPtr> WeaponItemList;
    std::vector<EquipItemPtr> ArmorItemList;
};

struct InitTutorialItemInfoPopupMsg : BaseMessage {
    EquipItemPtr SelectEquipItemData;
    // What the hero wears now, for comparison; null if there is nothing to compare with.
    EquipItemPtr WearEquipItemData;
    bool IsWear = false;
    bool IsSyncWeapon = false;
};

struct SelectMainTabMsg : BaseMessage {
    eLobbyPanelType MainPanelType = eLobbyPanelType::Main;
};

struct SelectInventoryTabMsg : BaseMessage {
    eInventoryType InventoryType = eInventoryType::General;
};

struct CreateTutorialCharactersMsg : BaseMessage {
    std::vector<Vec3> CharacterPos;
};

} // namespace Velk::Mobile
