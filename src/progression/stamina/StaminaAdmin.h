#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"
#include "lobby/Messages.h"

// Keeps the player's stamina while the lobby is shown: it charges the match just played, refills a point a minute and
// applies purchases.
class StaminaAdmin final : public Component {
public:
    void Enter();
    void Exit() { StopProcess(); }

    void CheckGamePlayToLobby();
    void StartProcess();
    void StopProcess() { _mainProcess.Stop(); }

    // The caller has checked the price or shown the advertisement. False, with nothing changed, unless it was stored.
    [[nodiscard]] bool PurchaseStamina(ePriceType priceType);

private:
    Routine Regenerate();

    TaskHandle _mainProcess;
};
