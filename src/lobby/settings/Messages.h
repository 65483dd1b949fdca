/*
 * Declares the messages by which the settings report a changed option or a press on account
 * withdrawal.
 */
#pragma once

#include "backend/Messages.h"

namespace Velk::Mobile {

VELK_ENUM(eGameSettingOptionID, BGM, SoundEffect, Resolution, Haptic, Language, Advert, Enquiry, LogInOut, TermsInfo,
          PersonalInfo, GoToHomePage, GoToFacebook, GoToYoutube, GameGuide, Push, SkillUseMode);

struct ChangeGameSettingMsg : BaseMessage {
    eGameSettingOptionID GameSettingOptionID = eGameSettingOptionID::BGM;
    // A click sends 0 or 1, a choice its toggle's index from 0, the drop-down the value it
    // reports.
    int Value = 0;
};

struct ClickBtnAccountWithdrawMsg : BaseMessage {};

} // namespace Velk::Mobile
