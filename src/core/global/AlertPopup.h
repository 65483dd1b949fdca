#pragma once

#include "core/elements/APopup.h"
#include "engine/ui/Text.h"

struct InitAlertPopupMsg : BaseMessage {
    eAlertID AlertID = eAlertID::PurchaseSuccessed;
    std::string Log;
};

// The toast. An alert that arrives while it is shown replaces its words but does not prolong it. It keeps clear of the
// dialogs open beneath it, so that what they ask stays readable; where they leave it no room, they make some.
class AlertPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&AlertPopup::OnInitAlertPopup); }
    void OnEnter() override;
    void OnExit() override;
    void OnLateFrame() override;

    void OnInitAlertPopup(const InitAlertPopupMsg& msg);
    static void AutoClose() { PopupManager::ExitPopup<AlertPopup>(); }
    void KeepClearOfDialogs();

    std::optional<Vec2> _usualOffset; // the template's
    bool _isAtTop = false;            // at the top of the screen, the dialogs below it

    Bound<Text> _alertIDTxt{this, "_alertIDTxt"};
    Bound<Text> _alertInfoTxt{this, "_alertInfoTxt"};
};
