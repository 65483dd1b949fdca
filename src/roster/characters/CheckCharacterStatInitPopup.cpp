/*
 * Shows the reset price that the controller sends, in red when the player can't pay, and turns its
 * two buttons into messages. Buying neither charges nor closes anything here: the controller
 * checks the balance, has the reset stored and exits the popup.
 */
#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roster/characters/Messages.h"

// Names the price of taking back a hero's stat points.
class CheckCharacterStatInitPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&CheckCharacterStatInitPopup::OnInitCheckCharacterStatInitPopup); }

    void OnLoadComplete() override
    {
        _purchaseBtn->Clicked.Add(this, [] { Message::Send(ClickBtnCharacterStatInitMsg{}); });
        // The panel hid its confirm button before this popup opened and may still show pending
        // points. The update makes the controller refill the panel, which drops them.
        _closeBtn->Clicked.Add(this, [] {
            PopupManager::ExitPopup<CheckCharacterStatInitPopup>();
            Message::Send(UpdateCharacterInfoMsg{});
        });
    }

    void OnInitCheckCharacterStatInitPopup(const InitCheckCharacterStatInitPopupMsg& msg)
    {
        _priceTxt->SetText(std::to_string(msg.Price));
        _priceTxt->SetColor(msg.IsPurchasePossible ? Colors::White : Colors::Red);
    }

    Bound<Text> _priceTxt{this, "_priceTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _purchaseBtn{this, "_purchaseBtn"};
};

VELK_COMPONENT(CheckCharacterStatInitPopup);
