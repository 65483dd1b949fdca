#pragma once

#include "core/Messages.h"
#include "data/Util.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Mobile {

// A whole match was played, so the player hears that its result was not kept, in the game's own words rather than
// those of the service, in every mode alike.
inline void LeaveWithUnsavedResult()
{
    ShowAlert(eAlertID::Failed, Util::GetLocalizingText("alertlog_resultnotsaved"));
    NimbraLauncher::LeaveSession();
}

} // namespace Velk::Mobile
