/*
 * Declares a confirmation dialog and the message that fills it with texts, a choice of buttons and
 * their actions.
 */
#pragma once

#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct InitCheckPopupMsg : BaseMessage {
    std::string Title;
    std::string Info;
    eCheckPopupBtnType ButtonType = eCheckPopupBtnType::Ok;
    Action OkEvent;
    Action CancelEvent;
};

// Asks the player to confirm. Every request refills the one instance.
class CheckPopup final : public APopup {
    void OnLoadComplete() override;
    // Heard from loading onwards, so a request can fill the popup before it is entered.
    void AddInitializeMessage() override { Listen(&CheckPopup::OnInitCheckPopup); }
    void OnExit() override;

    void OnInitCheckPopup(const InitCheckPopupMsg& msg);
    static void Answer(Action answer);

    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Button> _okBtn{this, "_okBtn"};
    Bound<Button> _cancelBtn{this, "_cancelBtn"};
    // Both actions are dropped in OnExit, and with them whatever they captured.
    Action _okEvent;
    Action _cancelEvent;
};
