#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velk {

// Drops the fraction. Beyond the range of int it gives the nearest int, and 0 for what is not a number.
inline int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The game's usual rounding: a half goes to the even neighbour, so 100.5 gives 100 and 101.5 gives 102.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int RoundHalfAwayToInt(double value) { return TruncateToInt(std::round(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Half to even, at that many decimals.
inline double RoundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace Velk
