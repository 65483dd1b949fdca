/*
 * Fills the dialog from a request, and runs the chosen button's action before closing.
 */
#include "core/global/CheckPopup.h"

VELK_COMPONENT(CheckPopup);

void CheckPopup::OnLoadComplete()
{
    // The lambda reads _okEvent at the click, so one hook-up serves every later request.
    _okBtn->Clicked.Add(this, [this] { Answer(_okEvent); });
    _cancelBtn->Clicked.Add(this, [this] { Answer(_cancelEvent); });
}

void CheckPopup::OnExit()
{
    _okEvent = nullptr;
    _cancelEvent = nullptr;
}

void CheckPopup::OnInitCheckPopup(const InitCheckPopupMsg& msg)
{
    _titleTxt->SetText(msg.Title);
    _infoTxt->SetText(msg.Info);
    _okEvent = msg.OkEvent;
    _cancelEvent = msg.CancelEvent;
    // Ok hides the cancel button, Cancel hides the ok button, and another type shows both.
    _okBtn->SetActive(msg.ButtonType != eCheckPopupBtnType::Cancel);
    _cancelBtn->SetActive(msg.ButtonType != eCheckPopupBtnType::Ok);
}

// Takes a copy, since the answer may refill this popup.
void CheckPopup::Answer(Action answer)
{
    CallIfSet(answer);
    PopupManager::ExitPopup<CheckPopup>();
}
