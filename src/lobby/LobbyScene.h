/*
 * Declares the lobby scene and the state its handlers share. The overrides cover loading, entering
 * and leaving, and the remaining methods mostly answer messages. Two pieces of state tie the
 * topics together: the open panel, which decides what is closed next, and the selected hero, which
 * decides which model gets the weapon and skin changes. Both are set through a single method each,
 * OpenCurrentLobbyPanel and EnterCurrentCharacter.
 */
#pragma once

#include "core/elements/AScene.h"
#include "lobby/Messages.h"
#include "lobby/profile/Messages.h"
#include "lobby/settings/Messages.h"
#include "lobby/store/Messages.h"
#include "roster/awakening/Messages.h"
#include "roster/details/Messages.h"
#include "roster/skills/Messages.h"
#include "roster/skins/Messages.h"

#include <map>

// Declared outside Velk::Mobile because both classes belong to the global namespace; pointers to
// them need no more than this.
class LobbyCharacter;
class StaminaAdmin;

namespace Velk::Mobile {

struct AwakeningPacket;

// Where the player stays between matches; every visit is a new instance. It shows one of five panels at a time and
// answers the requests that belong to none of them, each topic in a file of its own.
class LobbyScene final : public AScene {
private:
    void AddControllerList() override;
    void AddUIList() override;
    void AddPopupList() override;
    void OnLoadStart() override;
    void OnUnload() override;
    // Registers the On... message handlers below, so a new handler has to be listed there as well.
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;

    void OnOpenBattlepass(const OpenBattlepassMsg&);
    void EnterBars();
    // Runs until OnExit stops the scene's routines.
    Routine coRewardTimer();
    void LoadLobbyRedDot();

    // LobbyScenePanels.cpp
    void OnClickBtnOpenLobbyPanel(const ClickBtnOpenLobbyPanelMsg& msg);
    void OnOpenLobbyPanel(const OpenLobbyPanelMsg& msg);
    // Does not close the panel that is open, so a caller that switches panels calls
    // CloseCurrentLobbyPanel first.
    void OpenCurrentLobbyPanel(eLobbyPanelType panel);
    void CloseCurrentLobbyPanel();

    // LobbyScenePlayer.cpp
    void OnClickBtnProfile(const ClickBtnProfileMsg&);
    void OnCheckPlayerNameRequest(const CheckPlayerNameRequestMsg& msg);
    // Counts the edit-nickname quest and stores the quest lists.
    static void UpdateEditNicknameQuest();
    void OnClickBtnPurchaseStamina(const ClickBtnPurchaseStaminaMsg& msg);
    void PurchaseStamina(ePriceType priceType);

    // LobbySceneSettings.cpp
    void OnClickBtnGameSetting(const ClickBtnGameSettingMsg&);
    void OnChangeGameSetting(const ChangeGameSettingMsg& msg);
    void OnClickBtnLogin(const ClickBtnLoginMsg& msg);
    void OnClickBtnAccountWithdraw(const ClickBtnAccountWithdrawMsg&);
    // LobbySceneRoster.cpp
    void OnClickBtnOpenSelectSkillPopup(const ClickBtnOpenSelectSkillPopupMsg& msg);
    void UpdateSelectSkillPopup(eNetworkButtonID skillType, int currSkillCode) const;
    void OnClickBtnChangeSkill(const ClickBtnChangeSkillMsg& msg);
    void OnClickBtnOpenAwakeningPopup(const ClickBtnOpenAwakeningPopupMsg& msg);
    void OnClickBtnAwakening(const ClickBtnAwakeningMsg& msg);
    void ApplyAwakening(const CharacterInfoPtr& hero, int gold, const AwakeningPacket& packet);
    void OnClickBtnPreviewSkin(const ClickBtnPreviewSkinMsg& msg);
    void OnClickBtnEquipSkin(const ClickBtnEquipSkinMsg& msg);
    void OnResetSkin(const ResetSkinMsg&);
    void ShowSkin(int skinCode) const;

    // LobbySceneEquipment.cpp
    void OnClickBtnOpenItemInfo(const ClickBtnOpenItemInfoMsg& msg);
    // Needs no scene state: it compares the item with the current hero's and sends the result to
    // the popup.
    static void UpdateInventoryItemInfoPopup(const EquipItemPtr& item, bool isWear);
    void OnClickBtnWear(const ClickBtnWearMsg& msg);
    void EquipWeaponItem(const EquipItemPtr& item);
    void EquipArmorItem(const EquipItemPtr& item);
    void EquipAccessoriesItem(const EquipItemPtr& item);

    // LobbySceneHero.cpp
    void OnSetLobbyCharacter(const SetLobbyCharacterMsg&);
    void OnChangeWeapon(const ChangeWeaponMsg&);
    void OnUpdateWeapon(const UpdateWeaponMsg&);
    // Makes the user's current hero the selected one and shows its model.
    void EnterCurrentCharacter();
    // Null for a hero without a model.
    LobbyCharacter* SelectedModel() const;

    // Filled by OnLoadStart with one model for each hero. The node tree owns the models.
    std::map<eCharacterID, LobbyCharacter*> _characters;
    // Keeps its earlier value when the user has no current hero.
    eCharacterID _selectCharacterID = eCharacterID::Rurur;
    // The starting value is not an open panel; OnEnter replaces it with Main.
    eLobbyPanelType _currentLobbyPanel = eLobbyPanelType::Character;
    // The sub-state of the last OpenLobbyPanelMsg that was carried out, and -1 before the first.
    int _currentLobbyPanelCallback = -1;
    // Set by OnLoadStart and cleared by OnUnload, so it is for use between the two.
    StaminaAdmin* _staminaAdmin = nullptr;
};

} // namespace Velk::Mobile
