#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Velk::Protocol {

// The regions that a player may choose, by the names that the game sends. Each may have a relay of its own.
inline constexpr std::array<std::string_view, 4> RegionNames{"asia", "eu", "us", "sa"};

inline bool IsRegion(std::string_view name) { return std::ranges::find(RegionNames, name) != RegionNames.end(); }

} // namespace Velk::Protocol
