#pragma once

#include "data/Constants.h"
#include "data/Util.h"

namespace Velk::Mobile::Boxes {

constexpr int MostAtOnce = 10;

// Such a box holds ten pieces and is opened alone.
constexpr bool IsTenDraw(int code)
{
    return code == Constants::HIGHCLASS_ARMORBOX_10 || code == Constants::HIGHCLASS_WEAPONBOX_10;
}

inline std::string MultiOpenText(int count) { return Format("x {0} {1}", count, Util::GetLocalizingText("open")); }

} // namespace Velk::Mobile::Boxes
