/*
 * Turns messages from the rest of the game into calls on the camera, the sound listener, the
 * global popups and the vibration. The scene registers its controller, UI and popups for loading,
 * and enters the map controller and the global UI when it is entered itself. Its handlers are
 * subscribed just before OnEnter and dropped before OnExit. For popups that carry content, a
 * handler first sends the content as a message and then enters the popup.
 */
#include "core/elements/AScene.h"
#include "core/global/AlertPopup.h"
#include "core/global/CheckPopup.h"
#include "core/global/FollowCamera.h"
#include "core/global/Vibration.h"
#include "core/sound/SoundManager.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "engine/render/Camera.h"

// Declarations are enough here, as these classes serve only as template arguments. They stand
// outside the namespace because the classes are global.
class AdvertSettingPopup;
class ChangePlayerNamePopup;
class GlobalUI;
class LoadingPopup;
class MapController;
class PushAlertPopup;

namespace Velk::Mobile {
namespace {

// How long each member vibrates, in milliseconds. GameEnd cancels a running vibration instead.
constexpr auto VibrationMilliseconds = []() consteval {
    using enum eVibrationType;
    constexpr std::pair<eVibrationType, int> entries[]{
        {Rurur_Attack, 15}, {Ariel_Attack, 10}, {Hanjo_Attack, 10}, {Ridav_Attack, 5}, {Freya_Attack, 10},
        {GetBox, 5},        {Kill, 500},        {Die, 1000},        {GameEnd, 0},      {Rage, 15},
        {MultiShot, 5},     {CrossThrow, 10},   {ChargingShot, 20}, {Meteor, 5},       {HealBoard, 1000},
    };
    // The result is indexed by the enum's value in OnEnterVibration, so a new member needs its
    // entry above.
    return PerMember(entries);
}();

} // namespace

// Stays entered beneath every other scene, and owns what they all need: the camera, the map, the curtain and the
// global popups. The others reach these only through the records of core/Messages.h.
class GlobalScene final : public AScene {
    void AddControllerList() override { _ctrlList.Add<MapController>(); }
    void AddUIList() override { _uiList.Add<GlobalUI>(); }
    void AddPopupList() override
    {
        _popupList
            .Add<CheckPopup, AlertPopup, LoadingPopup, ChangePlayerNamePopup, PushAlertPopup, AdvertSettingPopup>();
    }

    // The vibration exists from here until OnUnload. OnEnterVibration uses it without a check,
    // which holds because the handlers are subscribed only while the scene is entered, between
    // those two points.
    void OnLoadComplete() override { _vibration.emplace(); }
    void OnUnload() override { _vibration.reset(); }

    void AddMessage() override
    {
        Listen(&GlobalScene::OnSetCameraTarget, &GlobalScene::OnSetCameraOffset, &GlobalScene::OnShowAlert,
               &GlobalScene::OnSetActiveLoading, &GlobalScene::OnSetCameraFOV, &GlobalScene::OnShowCheckPopup,
               &GlobalScene::OnShowChangePlayerNamePopup, &GlobalScene::OnEnterVibration,
               &GlobalScene::OnUpdateScreenOrientation);
    }

    void OnEnter() override
    {
        ControllerManager::EnterController<MapController>();
        UIManager::EnterUI<GlobalUI>();
        _mainCam->GetNode().SetActive(true);
    }

    void OnExit() override
    {
        ControllerManager::ExitController<MapController>();
        UIManager::ExitUI<GlobalUI>();
    }

    void OnSetCameraTarget(const SetCameraTargetMsg& msg)
    {
        // Camera and listener get the same target, so that picture and sound follow the same
        // point.
        _mainCam->SetTarget(msg.Target);
        _followListener->SetTarget(msg.Target);
    }

    void OnSetCameraOffset(const SetCameraOffsetMsg& msg) { _mainCam->SetOffset(msg.Offset); }
    void OnUpdateScreenOrientation(const UpdateScreenOrientationMsg& msg)
    {
        _mainCam->UpdateProperty(msg.CurrentOrientation);
    }

    void OnSetCameraFOV(const SetCameraFOVMsg& msg)
    {
        // Covers every camera under the main camera's node, so that they keep the same field of
        // view.
        for (Camera* camera : _mainCam->GetNode().FindAllInTree<Camera>())
            camera->SetFieldOfView(msg.Value);
    }

    void OnShowAlert(const ShowAlertMsg& msg)
    {
        // Sent before the popup is entered: it hears this message while still hidden, so it opens
        // with the new words. If it is already shown, the message replaces its words, and Enter
        // returns early without starting it again.
        Message::Send(InitAlertPopupMsg{.AlertID = msg.AlertID, .Log = msg.Info});
        PopupManager::EnterPopup<AlertPopup>();
    }

    void OnSetActiveLoading(const SetActiveLoadingMsg& msg)
    {
        if (msg.IsActive)
            PopupManager::EnterPopup<LoadingPopup>();
        else
            PopupManager::ExitPopup<LoadingPopup>();
    }

    void OnShowCheckPopup(const ShowCheckPopupMsg& msg)
    {
        // Filled before it is entered, as with the alert, so the dialog does not open with the
        // previous request's texts and buttons.
        Message::Send(InitCheckPopupMsg{.Title = msg.Title,
                                        .Info = msg.Info,
                                        .ButtonType = msg.ButtonType,
                                        .OkEvent = msg.OkEvent,
                                        .CancelEvent = msg.CancelEvent});
        PopupManager::EnterPopup<CheckPopup>();
    }

    void OnShowChangePlayerNamePopup(const ShowChangePlayerNamePopupMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        Message::Send(
            InitChangePlayerNamePopupMsg{.PlayerName = msg.PlayerName, .IsActiveCloseBtn = msg.IsActiveCloseBtn});
        PopupManager::EnterPopup<ChangePlayerNamePopup>();
    }

    void OnEnterVibration(const EnterVibrationMsg& msg)
    {
        if (!DataModelManager::Require<GameDataModel>().GameSettingData().IsViberation)
            return;
        // The enum's value is the index into the table. GameEnd is handled before the lookup, so
        // its 0 is never played as a length. The range check skips a value without a place in the
        // table, such as -1 or one equal to the table's size.
        const int value = ToInt(msg.VibrationType);
        if (msg.VibrationType == eVibrationType::GameEnd)
            _vibration->Cancel();
        else if (value >= 0 && value < std::ssize(VibrationMilliseconds))
            _vibration->Enter(VibrationMilliseconds[value]);
    }

    Bound<FollowCamera> _mainCam{this, "_mainCam"};
    Bound<FollowListener> _followListener{this, "_followListener"};
    std::optional<Vibration> _vibration;
};
VELK_COMPONENT(GlobalScene);

} // namespace Velk::Mobile
