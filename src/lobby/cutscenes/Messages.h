#pragma once

#include "base/Action.h"
#include "core/BaseMessage.h"
#include "data/characters/CharacterInfoData.h"

// Each asks for one of the lobby's cut-scenes. The callback runs once the cut-scene has ended and closed.
namespace Velk::Mobile {

struct OpenBoxDirectionMsg : BaseMessage {
    int ItemCode = 0;
    Action Callback;
};

struct CraftingDirectionMsg : BaseMessage {
    Action Callback;
};

struct AwakeningDirectionMsg : BaseMessage {
    CharacterInfoPtr ChracterInfoData;
    Action Callback;
};

} // namespace Velk::Mobile
