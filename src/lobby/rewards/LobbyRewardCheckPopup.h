#pragma once

#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "engine/ui/Button.h"
#include "lobby/Messages.h"
#include "lobby/rewards/RewardSlot.h"

// Sums up what the player has just received: gold, diamonds, then items.
class LobbyRewardCheckPopup final : public APopup {
public:
    // Fills the popup and enters it.
    static void Show(const InitLobbyRewardCheckPopupMsg& rewards);

private:
    void AddInitializeMessage() override { Listen(&LobbyRewardCheckPopup::OnInitLobbyRewardCheckPopup); }
    void OnLoadComplete() override;
    void OnExit() override { _slotList.HideAll(); }

    void OnInitLobbyRewardCheckPopup(const InitLobbyRewardCheckPopupMsg& msg);
    RewardSlot& GetRewardSlot() { return _slotList.Take(*_rewardSlotRoot); }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _getBtn{this, "_getBtn"};
    Bound<Node> _rewardSlotRoot{this, "_rewardSlotRoot"};
    RowPool<RewardSlot> _slotList{"2D/Lobby/RewardSlot"};
};
