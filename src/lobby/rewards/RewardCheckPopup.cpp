/*
 * Fills a popup with one reward's icon and count from the InitRewardCheckPopupMsg it listens for,
 * and reports a press of the get button as ClickBtnRewardGetMsg. It claims nothing itself, and
 * that press does not close it here: the close button is what leaves the popup.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "core/registries/PopupManager.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/Messages.h"

// Shows the reward of one pass step before it is claimed.
class RewardCheckPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&RewardCheckPopup::OnInitRewardCheckPopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<RewardCheckPopup>);
        _getBtn->Clicked.Add(this, [] { Message::Send(ClickBtnRewardGetMsg{}); });
    }

    void OnInitRewardCheckPopup(const InitRewardCheckPopupMsg& msg)
    {
        _rewardImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, msg.RewardIconName));
        _countTxt->SetText("x " + Util::GetIntToThousandOperatorString(msg.Count));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Image> _rewardImg{this, "_rewardImg"};
    Bound<Text> _countTxt{this, "_countTxt"};
    Bound<Button> _getBtn{this, "_getBtn"};
};

VELK_COMPONENT(RewardCheckPopup);
