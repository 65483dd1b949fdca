#pragma once

#include "base/Enum.h"

namespace Velk::Mobile {

// The values travel between devices.
VELK_ENUM(eCharacterState, Idle, Walk, Run, Attack, Chase, GetBox, SearchBox, DoubleTab, Swipe, Die, Result);

} // namespace Velk::Mobile
