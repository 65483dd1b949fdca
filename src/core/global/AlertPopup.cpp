#include "core/global/AlertPopup.h"

#include "data/Util.h"

VELK_COMPONENT(AlertPopup);

void AlertPopup::OnEnter()
{
    constexpr float ShownSeconds = 1.5f;
    PopIn();
    CallLater(ShownSeconds, AutoClose);
}

void AlertPopup::OnInitAlertPopup(const InitAlertPopupMsg& msg)
{
    _alertIDTxt->SetText(Util::GetLocalizingText("alertid_" + ToLower(EnumName(msg.AlertID))));
    _alertInfoTxt->SetText(msg.Log);
    _alertInfoTxt->SetActive(!msg.Log.empty());
}
