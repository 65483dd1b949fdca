#pragma once

#include "bake/maps/Layout.h"

namespace Velk::Bake {

// The XML that the game loads for a map: its model, its colliders and its spawn points.
std::string WriteMapTemplate(const Layout& layout);

} // namespace Velk::Bake
