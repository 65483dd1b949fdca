#pragma once

#include "base/Action.h"
#include "core/BaseMessage.h"
#include "core/Namespaces.h"
#include "data/Enums.h"

// The records of the title, of advertising consent and of account linking.

struct TitleDirectorCompleteMsg : BaseMessage {};

struct SetProcessTxtMsg : BaseMessage {
    std::string Txt;
};

struct AbleLoadingGaugeMsg : BaseMessage {};

struct SetLoadingGaugeMsg : BaseMessage {
    float Amount = 0;
};

// On the first run the popup cannot be closed without an answer, which then goes to Action.
struct InitAdvertSettingPopupMsg : BaseMessage {
    bool IsInitial = false;
    Callback<bool> Action;
};

struct InitGameSettingPopupMsg : BaseMessage {
    // Filled from the signed-in account and the saved settings.
    static InitGameSettingPopupMsg Current();

    std::string GamerID;
    eLoginType LoginType = eLoginType::None;
    bool IsBGM = false;
    bool IsFXSound = false;
    bool IsViberation = false;
    bool IsPersonalAD = false;
    bool IsPush = false;
};

// IsLogin true links the account to the provider, false signs out.
struct ClickBtnLoginMsg : BaseMessage {
    eLoginType LoginType = eLoginType::None;
    bool IsLogin = false;
};
