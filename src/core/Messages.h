#pragma once

#include "base/Action.h"
#include "core/BaseMessage.h"
#include "engine/device/Screen.h"
#include "engine/scene/Node.h"

// The records through which anything reaches the global scene.
namespace Velk::Mobile {

VELK_ENUM(eAlertID, PurchaseSuccessed, PurchaseFailed, Error, InventoryMax, Failed, Successed);
VELK_ENUM(eCheckPopupBtnType, Ok, Cancel, OkCancel);
VELK_ENUM(eVibrationType, Rurur_Attack, Ariel_Attack, Hanjo_Attack, Ridav_Attack, Freya_Attack, GetBox, Kill, Die,
          GameEnd, Rage, MultiShot, CrossThrow, ChargingShot, Meteor, HealBoard);

struct ShowAlertMsg : BaseMessage {
    eAlertID AlertID = eAlertID::PurchaseSuccessed;
    std::string Info;
};

struct ShowCheckPopupMsg : BaseMessage {
    std::string Title;
    std::string Info;
    eCheckPopupBtnType ButtonType = eCheckPopupBtnType::Ok;
    Action OkEvent;
    Action CancelEvent;
};

// Not counted: one false lifts the overlay, however many asked for it.
struct SetActiveLoadingMsg : BaseMessage {
    bool IsActive = false;
};

struct ShowChangePlayerNamePopupMsg : BaseMessage {
    std::string PlayerName;
    bool IsActiveCloseBtn = false;
};

struct InitChangePlayerNamePopupMsg : BaseMessage {
    std::string PlayerName;
    bool IsActiveCloseBtn = false;
};

struct SetCameraTargetMsg : BaseMessage {
    Ref<Node> Target;
};

struct SetCameraOffsetMsg : BaseMessage {
    Vec3 Offset;
};

struct SetCameraFOVMsg : BaseMessage {
    float Value = 0;
};

struct EnterVibrationMsg : BaseMessage {
    eVibrationType VibrationType = eVibrationType::Rurur_Attack;
};

struct UpdateScreenOrientationMsg : BaseMessage {
    float AspectRatio = 0; // height over width
    eScreenOrientation CurrentOrientation = eScreenOrientation::Portrait;
};

// Fading in lets the curtain fall. Unless it is the default one, it shows the player's team.
struct FadeInOutMsg : BaseMessage {
    bool IsFadeIn = false;
    bool IsDefault = true;
};

struct DisableStartImgMsg : BaseMessage {};

// Short forms of the two records that nearly every request sends.
void ShowAlert(eAlertID alertID, std::string info = {});
void SetActiveLoading(bool isActive);

} // namespace Velk::Mobile
