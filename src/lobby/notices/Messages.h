/*
 * Defines the record that tells the tier celebration which level to show.
 */
#pragma once

#include "core/BaseMessage.h"

namespace Velk::Mobile {

struct InitTierDirectionPopupMsg : BaseMessage {
    int CurrLevel = 0;
};

} // namespace Velk::Mobile
