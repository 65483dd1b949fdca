#pragma once

#include "data/Messages.h"

#include <string>
#include <vector>

// The records through which the lobby's panels and popups reach the scene, its bars and each other.
namespace Velk::Mobile {

VELK_ENUM(eLobbyPanelType, Character, Inventory, Main, Store, Blacksmith);
VELK_ENUM(ePriceType, Gold, Diamond, AD);

// Asks for a panel in a sub-state: an eStoreType for the store, a tab for the blacksmith, WithSkinPopup or not for the
// character panel.
struct OpenLobbyPanelMsg : BaseMessage {
    static constexpr int WithSkinPopup = 1;

    static OpenLobbyPanelMsg StoreTab(eStoreType tab)
    {
        return {.LobbyPanelType = eLobbyPanelType::Store, .CallbackType = ToInt(tab)};
    }

    eLobbyPanelType LobbyPanelType = eLobbyPanelType::Character;
    int CallbackType = 0;
};

struct ClickBtnOpenLobbyPanelMsg : BaseMessage {
    eLobbyPanelType LobbyPanelType = eLobbyPanelType::Character;
};

// Moves the tab bar after a switch that did not come from it.
struct LobbyToggleDirectionMsg : BaseMessage {
    eLobbyPanelType PanelType = eLobbyPanelType::Character;
};

struct InitLobbyUIMsg : BaseMessage {
    std::string PlayerName;
    int Level = 0;
    int CurrTrophy = 0;
    int MaxTrophy = 0;
    int Gold = 0;
    int Dia = 0;
};

struct UpdatePlayerNameMsg : BaseMessage {
    std::string PlayerName;
};

struct SetStaminaTxtMsg : BaseMessage {
    int StaminaCnt = 0;
    double TotalSecond = 0; // until the next point
    bool IsMax = false;
};

struct UpdateStaminaMsg : BaseMessage {};

struct ClickBtnGameSettingMsg : BaseMessage {};
struct ClickBtnProfileMsg : BaseMessage {};
struct OpenBattlepassMsg : BaseMessage {};
struct ClearLobbyGuideUIMsg : BaseMessage {};

// The player chose another hero, gave the present one another weapon, or reinforced its weapon.
struct SetLobbyCharacterMsg : BaseMessage {
    eCharacterID CharacterID = eCharacterID::Rurur;
};
struct ChangeWeaponMsg : BaseMessage {};
struct UpdateWeaponMsg : BaseMessage {};

struct GetLobbyCharacterDataMsg : BaseMessage {};

struct RewardCheckData {
    int ItemCode = 0;
    int Cnt = 0;
};

struct InitLobbyRewardCheckPopupMsg : BaseMessage {
    int Gold = 0;
    int Dia = 0;
    std::vector<RewardCheckData> AddRewardList;
};

struct InitRewardCheckPopupMsg : BaseMessage {
    std::string RewardIconName; // in the Items atlas
    int Count = 0;
};

struct ClickBtnRewardGetMsg : BaseMessage {};

} // namespace Velk::Mobile
