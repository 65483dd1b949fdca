/*
 * Either button stores its answer in the game settings, saves them, tells the backend and then
 * closes the popup.
 */
#include "backend/BackendManager.h"
#include "core/elements/APopup.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "engine/ui/Button.h"

// Asks whether the game may send push messages.
class PushAlertPopup final : public APopup {
    void OnLoadComplete() override
    {
        _yesBtn->Clicked.Add(this, [] { Answer(true); });
        _noBtn->Clicked.Add(this, [] { Answer(false); });
    }

    static void Answer(bool isAllowed)
    {
        GameDataModel& game = DataModelManager::Require<GameDataModel>();
        // Set before the save, which takes no argument and so has to find the answer in the model.
        game.GameSettingData().IsPush = isAllowed;
        game.SaveGameSettingData();
        BackendManager::Instance()->SetPush(isAllowed);
        PopupManager::ExitPopup<PushAlertPopup>();
    }

    Bound<Button> _yesBtn{this, "_yesBtn"};
    Bound<Button> _noBtn{this, "_noBtn"};
};
VELK_COMPONENT(PushAlertPopup);
