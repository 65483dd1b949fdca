#pragma once

#include "base/Action.h"
#include "core/BaseMessage.h"
#include "data/characters/CharacterInfoData.h"

#include <vector>

// Each asks for one of the lobby's cut-scenes. The callback runs once the cut-scene has ended and closed.
namespace Velk::Mobile {

// One thing that came out of a box: a piece or a stack, by its item code.
struct BoxDrawData {
    int ItemCode = 0;
    int Cnt = 1;
};

// The box's contents are known before its cut-scene plays, so that the cut-scene shows what really came out.
struct OpenBoxDirectionMsg : BaseMessage {
    int ItemCode = 0;
    Action Callback;
    std::vector<BoxDrawData> DrawList;
    int Gold = 0;
    int Dia = 0;
};

struct CraftingDirectionMsg : BaseMessage {
    Action Callback;
};

struct AwakeningDirectionMsg : BaseMessage {
    CharacterInfoPtr ChracterInfoData;
    Action Callback;
};

} // namespace Velk::Mobile
