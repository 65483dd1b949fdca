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
    const std::string title = Util::GetLocalizingText("alertid_" + ToLower(EnumName(msg.AlertID)));
    _alertIDTxt->SetText(title);
    _alertInfoTxt->SetText(msg.Log);
    // A message that only says the title again, such as "Error" under "Error", is not shown twice.
    _alertInfoTxt->SetActive(!msg.Log.empty() && msg.Log != title);
}
