/*
 * Switches between the lobby's panels, each of which is run by one controller. A switch stores any
 * sub-state, exits the old panel's controller and enters the new one's. Clicks and
 * OpenLobbyPanelMsg take the same path, but a message can also choose a tab or the skin popup.
 */
#include "core/badges/RedDotManager.h"
#include "core/registries/ControllerManager.h"
#include "data/Models.h"
#include "lobby/LobbyScene.h"

namespace Velk::Mobile {

namespace {

template <class Controller>
void SetEntered(bool isEntered)
{
    if (isEntered)
        ControllerManager::EnterController<Controller>();
    else
        ControllerManager::ExitController<Controller>();
}

void SetPanelEntered(eLobbyPanelType panel, bool isEntered)
{
    // There is no default case, so a compiler that checks enum switches can point out a panel
    // added later.
    switch (panel) {
    case eLobbyPanelType::Character: return SetEntered<class LobbyCharacterController>(isEntered);
    case eLobbyPanelType::Inventory: return SetEntered<class LobbyInventoryController>(isEntered);
    case eLobbyPanelType::Main: return SetEntered<class LobbyMainController>(isEntered);
    case eLobbyPanelType::Store: return SetEntered<class LobbyStoreController>(isEntered);
    case eLobbyPanelType::Blacksmith: return SetEntered<class LobbyBlacksmithController>(isEntered);
    }
}

// Leaves the sub-state where the panel's controller looks for it on entering.
void SetSubState(eLobbyPanelType panel, int subState)
{
    GameDataModel& game = Models::Game();
    if (panel == eLobbyPanelType::Character)
        game.IsOpenSkinPopup = subState == OpenLobbyPanelMsg::WithSkinPopup;
    else if (panel == eLobbyPanelType::Store)
        game.StoreTabType = static_cast<eStoreType>(subState);
    else if (panel == eLobbyPanelType::Blacksmith)
        game.BlacksmithTabIndex = subState;
}

} // namespace

void LobbyScene::OnClickBtnOpenLobbyPanel(const ClickBtnOpenLobbyPanelMsg& msg)
{
    if (msg.LobbyPanelType == _currentLobbyPanel)
        return;
    // A click carries no sub-state, so these two start at tab 0 instead of the one used last.
    if (msg.LobbyPanelType == eLobbyPanelType::Store || msg.LobbyPanelType == eLobbyPanelType::Blacksmith)
        SetSubState(msg.LobbyPanelType, 0);
    CloseCurrentLobbyPanel();
    OpenCurrentLobbyPanel(msg.LobbyPanelType);
}

void LobbyScene::OnOpenLobbyPanel(const OpenLobbyPanelMsg& msg)
{
    // The same panel with another sub-state is not skipped: going from Store tab 0 to tab 2 exits
    // the store and enters it again.
    if (msg.LobbyPanelType == _currentLobbyPanel && msg.CallbackType == _currentLobbyPanelCallback)
        return;
    SetSubState(msg.LobbyPanelType, msg.CallbackType);
    _currentLobbyPanelCallback = msg.CallbackType;
    // Has to come before opening, which overwrites the field that tells which panel to close.
    CloseCurrentLobbyPanel();
    OpenCurrentLobbyPanel(msg.LobbyPanelType);
    Message::Send(LobbyToggleDirectionMsg{.PanelType = msg.LobbyPanelType});
}

void LobbyScene::OpenCurrentLobbyPanel(eLobbyPanelType panel)
{
    _currentLobbyPanel = panel;
    // Opening the inventory counts as having seen what is new, so its badge goes out.
    if (panel == eLobbyPanelType::Inventory)
        RedDotManager::ChangeRedDot(eRedDotType::InventoryUI, false);
    SetPanelEntered(panel, true);
}

void LobbyScene::CloseCurrentLobbyPanel() { SetPanelEntered(_currentLobbyPanel, false); }

} // namespace Velk::Mobile
