/*
 * Fills in the amounts when loaded and, on the button, gives way to the PushAlertPopup. It only
 * displays the package: nothing here adds to the account.
 */
#include "core/elements/APopup.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PushAlertPopup;

// Shows a new player, in the first lobby, the package that came with the starter hero.
class LaunchingRewardPopup final : public APopup {
    void OnLoadComplete() override
    {
        // One text serves weapon and armor boxes alike. The amounts come from Constants and not
        // from the backend's answer, so the two have to agree.
        const std::string boxes = fmt::format("x{}", Constants::StarterBoxCount);
        _weaponBoxCntTxt->SetText(boxes);
        _armorBoxCntTxt->SetText(boxes);
        _diamondCntTxt->SetText(Util::GetIntToThousandOperatorString(Constants::StarterDiamonds));
        _getBtn->Clicked.Add(this, &LaunchingRewardPopup::OnClickGetBtn);
    }

    void OnClickGetBtn()
    {
        PopupManager::ExitPopup<LaunchingRewardPopup>();
        PopupManager::EnterPopup<PushAlertPopup>();
    }

    Bound<Text> _weaponBoxCntTxt{this, "_weaponBoxCntTxt"};
    Bound<Text> _armorBoxCntTxt{this, "_armorBoxCntTxt"};
    Bound<Text> _diamondCntTxt{this, "_diamondCntTxt"};
    Bound<Button> _getBtn{this, "_getBtn"};
};
VELK_COMPONENT(LaunchingRewardPopup);
