#pragma once

#include "lobby/Messages.h"

#include <queue>
#include <set>

namespace Velk::Mobile {

// Bits of the stored record of hints already shown.
VELK_ENUM(eLobbyGuideType, LinkAccount = 2, EditSkill = 4, ReinforceInfo = 8);

using LobbyGuideBatch = std::set<eLobbyGuideType>;

struct SetLobbyGuideTypeMsg : BaseMessage {
    std::queue<LobbyGuideBatch> ShowTypeList;
};

// Asks for the next batch.
struct ShowLobbyGuideMsg : BaseMessage {};

struct ShowLobbyGuideUIMsg : BaseMessage {
    LobbyGuideBatch ShowTypeList;
};

} // namespace Velk::Mobile
