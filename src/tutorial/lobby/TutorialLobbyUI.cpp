/*
 * Shows the guided lobby's frame and its main panel, each filled by its own message. The bottom
 * tabs follow SelectMainTabMsg, so the open panel and the lit tab can be changed by the same
 * message. Both parts answer a request for a guide position only if it names one of their own
 * buttons, and ignore it otherwise.
 */
#include "core/elements/AUI.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "lobby/bars/LobbyBottomToggle.h"
#include "tutorial/GuidePosition.h"
#include "tutorial/lobby/Messages.h"
#include "tutorial/lobby/TutorialHeroCard.h"

// The frame of the guided lobby: name and wallet above, and two tabs below.
class TutorialLobbyUI final : public AUI {
    void OnLoadComplete() override
    {
        for (LobbyBottomToggle* tab : _lpts)
            tab->Init(nullptr);
    }

    void AddMessage() override
    {
        Listen(&TutorialLobbyUI::OnInitLobbyUI, &TutorialLobbyUI::OnSelectMainTab,
               &TutorialLobbyUI::OnRequestTutorialGuidePos);
    }

    void OnInitLobbyUI(const InitLobbyUIMsg& msg)
    {
        // Long names are cut with a limit of 18 so that they fit the bar.
        _nickNameTxt->SetText(Util::GetStringLimit(msg.PlayerName, 18));
        _goldTxt->SetText(std::to_string(msg.Gold));
        _diaTxt->SetText(std::to_string(msg.Dia));
    }

    void OnSelectMainTab(const SelectMainTabMsg& msg)
    {
        // Both toggles are set from the one value, so they are never lit together; a panel type
        // other than these two turns both off.
        InventoryTab().SetToggleValue(msg.MainPanelType == eLobbyPanelType::Inventory);
        MainTab().SetToggleValue(msg.MainPanelType == eLobbyPanelType::Main);
    }

    void OnRequestTutorialGuidePos(const RequestTutorialGuidePosMsg& msg)
    {
        if (msg.TutorialGuide == eTutorialGuidePos::LobbyUIInventoryBtn)
            SendGuidePosition(msg.TutorialGuide, InventoryTab());
        else if (msg.TutorialGuide == eTutorialGuidePos::LobbyUIMainBtn)
            SendGuidePosition(msg.TutorialGuide, MainTab());
    }

    // The tabs are told apart only by their place in the list: inventory first, main second.
    // Changing their order in the layout would swap the two, for selection and for the guide
    // alike.
    LobbyBottomToggle& InventoryTab() const { return *_lpts[0]; }
    LobbyBottomToggle& MainTab() const { return *_lpts[1]; }

    Bound<Text> _nickNameTxt{this, "_nickNameTxt"};
    Bound<Text> _goldTxt{this, "_goldTxt"};
    Bound<Text> _diaTxt{this, "_diaTxt"};
    BoundList<LobbyBottomToggle> _lpts{this};
};

// The guided lobby's main panel: the hero and the start button.
class TutorialLobbyMainUI final : public AUI {
    void AddInitializeMessage() override { Listen(&TutorialLobbyMainUI::OnInitTutorialLobbyMainUI); }
    void AddMessage() override { Listen(&TutorialLobbyMainUI::OnRequestTutorialGuidePos); }

    void OnInitTutorialLobbyMainUI(const InitTutorialLobbyMainUIMsg& msg)
    {
        _heroCard->Show(msg.CurrentCharacterID, msg.Level);
    }

    void OnRequestTutorialGuidePos(const RequestTutorialGuidePosMsg& msg)
    {
        // The button is only pointed at here; no click handler is added to it.
        if (msg.TutorialGuide == eTutorialGuidePos::GameStartBtn)
            SendGuidePosition(msg.TutorialGuide, *_gameStartBtn);
    }

    Bound<TutorialHeroCard> _heroCard{this};
    Bound<Button> _gameStartBtn{this, "_gameStartBtn"};
};

VELK_COMPONENT(TutorialHeroCard);
VELK_COMPONENT(TutorialLobbyUI);
VELK_COMPONENT(TutorialLobbyMainUI);
