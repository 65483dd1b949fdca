/*
 * Defines the records for changing the region and for filling the matching popup's texts.
 */
#pragma once

#include "core/BaseMessage.h"

#include <string>

namespace Velk::Mobile {

// Declared with its underlying type, so the record below can hold a region without the enum's full
// definition.
enum class eNimbraRegion : int;

struct ChangeNimbraRegionMsg : BaseMessage {
    eNimbraRegion Region{};
};

struct InitMatchingPopupMsg : BaseMessage {
    std::string GameMode;
    std::string ModeInfo;
};

struct SetStateTxtMsg : BaseMessage {
    std::string StateTxt;
};

} // namespace Velk::Mobile
