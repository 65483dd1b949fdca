/*
 * Explains one game mode with its emblem and a localized text. A single message drives it: the
 * handler fills in the contents and then opens the popup, so senders need not know the popup's
 * type.
 */
#include "core/elements/APopup.h"
#include "core/registries/PopupManager.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "lobby/main/Messages.h"
#include "lobby/matching/GameModeBtn.h"

// Explains one game mode. Its set-up record also opens it.
class ModeInfoPopup final : public APopup {
    // The handler has to be reachable while the popup is closed, since it is what opens it.
    void AddInitializeMessage() override { Listen(&ModeInfoPopup::OnInitModeInfoPopup); }
    void OnLoadComplete() override { _closeBotBtn->Clicked.Add(this, &PopupManager::ExitPopup<ModeInfoPopup>); }

    void OnInitModeInfoPopup(const InitModeInfoPopupMsg& msg)
    {
        // The contents are set before entering, so the popup does not open with the previous
        // mode's text.
        _emblem->SetMode(msg.Mode);
        _infoTxt->SetText(Util::GetLocalizingText(fmt::format("modeinfo_{}", msg.Mode)));
        PopupManager::EnterPopup<ModeInfoPopup>();
    }

    Bound<GameModeBtn> _emblem{this};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Button> _closeBotBtn{this, "_closeBotBtn"};
};

VELK_COMPONENT(ModeInfoPopup);
