#pragma once

#include "base/Rounding.h"

namespace Velk::Mobile {

// A critical hit deals half as much again.
inline int CriticalDamage(int damage, bool isCritical) { return isCritical ? RoundToInt(damage * 1.5) : damage; }

} // namespace Velk::Mobile
