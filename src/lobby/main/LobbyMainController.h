#pragma once

#include "core/elements/AController.h"
#include "lobby/main/Messages.h"

// What the main panel's buttons do.
class LobbyMainController final : public AController {
    void AddUIList() override;
    void AddPopupList() override;
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;

    void OnClickLobbySideBtn(const ClickLobbySideBtnMsg& msg);
};
