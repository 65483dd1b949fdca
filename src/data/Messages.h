#pragma once

#include "core/BaseMessage.h"
#include "data/Enums.h"

namespace Velk::Mobile {

struct SetWealthTxtMsg : BaseMessage {
    eWealthID WealthID = eWealthID::Gold;
    int Value = 0;
};

// The player's gold or materials changed, and with them what can be crafted.
struct UpdateBlacksmithRedDotMsg : BaseMessage {};

// Seconds until each timed reward is available again; zero or less once it is.
struct UpdateRewardTimeMsg : BaseMessage {
    double RewardAdTotalSecond = 0;
    double StoreGoldRewardAdTotalSecond = 0;
    double StoreDiaRewardAdTotalSecond = 0;
    double HighclassBoxTotalSecond = 0;
    double HighclassWeaponBoxTotalSecond = 0;
    double HighclassArmorBoxTotalSecond = 0;
    double StaminaAdTotalSecond = 0;
};

} // namespace Velk::Mobile

// Like the badges it lights, this record sits in no namespace.
struct SetActiveRedDotMsg : BaseMessage {
    eRedDotType Type = eRedDotType::None;
    bool IsActive = false;
};
