#pragma once

#include "base/Enum.h"

namespace Velk {

VELK_ENUM(eEase, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutQuart, OutExpo, InOutSine, InBack, OutBack,
          InOutBack, OutBounce, OutElastic);

// Takes 0 to 0 and 1 to 1; some eases overshoot in between.
float ApplyEase(eEase ease, float t);

} // namespace Velk
