#include "core/elements/APopup.h"
#include "engine/ui/Button.h"

class PushAlertPopup;

// Shows a new player, in the first lobby, the package that came with the starter hero.
class LaunchingRewardPopup final : public APopup {
    void OnLoadComplete() override { _getBtn->Clicked.Add(this, &LaunchingRewardPopup::OnClickGetBtn); }

    void OnClickGetBtn()
    {
        PopupManager::ExitPopup<LaunchingRewardPopup>();
        PopupManager::EnterPopup<PushAlertPopup>();
    }

    Bound<Button> _getBtn{this, "_getBtn"};
};
VELK_COMPONENT(LaunchingRewardPopup);
