/*
 * Takes a typed nickname, tests it against the game model's rule and sends a request if it passes.
 * A name that fails brings up an error alert instead. In both cases the popup stays open, and
 * leaving without a new name is possible only when the set-up record enables the close button.
 */
#include "core/elements/APopup.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "lobby/profile/Messages.h"

// Takes a new nickname and checks it. The lobby closes it once the name is stored.
class ChangePlayerNamePopup final : public APopup {
    void AddInitializeMessage() override { Listen(&ChangePlayerNamePopup::OnInitChangePlayerNamePopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<ChangePlayerNamePopup>);
        _okBtn->Clicked.Add(this, &ChangePlayerNamePopup::OnClickOk);
    }

    // Empties the field, so the next opening does not start with the old entry.
    void OnExit() override { _inputField->SetText({}); }

    void OnInitChangePlayerNamePopup(const InitChangePlayerNamePopupMsg& msg)
    {
        _currNickNameTxt->SetText(msg.PlayerName);
        // With the close button off the player has to enter a valid name, since OK does not close
        // the popup.
        _closeBtn->SetActive(msg.IsActiveCloseBtn);
    }

    void OnClickOk()
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        const std::string name = _inputField->GetText();
        // An empty entry is ignored without an alert; the click is merely heard.
        if (name.empty())
            return;
        // The rule is tested before sending, so a rejected name costs no request and stays in the
        // field to be corrected.
        if (Models::Game().CanUseCurrentNickName(name))
            Message::Send(CheckPlayerNameRequestMsg{.PlayerName = name});
        else
            ShowAlert(eAlertID::Error, Util::GetLocalizingText("error_editnickname"));
    }

    Bound<TextInput> _inputField{this, "_inputField"};
    Bound<Text> _currNickNameTxt{this, "_currNickNameTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _okBtn{this, "_okBtn"};
};

VELK_COMPONENT(ChangePlayerNamePopup);
