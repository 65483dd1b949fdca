#pragma once

#include "core/BaseMessage.h"

#include <string>

namespace Velk::Mobile {

struct InitUserProfilePopupMsg : BaseMessage {
    std::string PlayerName;
    int CurrTrophy = 0;
    int TotalPlay = 0;
    int TotalWin = 0;
    int TotalTeamPlay = 0;
    int TotalTeamWin = 0;
    int TotalKill = 0;
    int Level = 0;
};

// The name has passed the nickname rule.
struct CheckPlayerNameRequestMsg : BaseMessage {
    std::string PlayerName;
};

} // namespace Velk::Mobile
