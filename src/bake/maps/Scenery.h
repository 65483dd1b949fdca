#pragma once

#include "bake/maps/Kit.h"
#include "bake/maps/Layout.h"

namespace Velk::Bake {

// All that is seen of a map, lit and cut into squares that a camera can leave out.
Figure BuildScenery(const Layout& layout, const Kit& kit);

} // namespace Velk::Bake
