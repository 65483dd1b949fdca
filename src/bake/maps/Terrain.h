#pragma once

#include "bake/maps/Kit.h"
#include "bake/maps/Layout.h"

namespace Velk::Bake {

// How many tiles beyond the rim a battle camera can see.
constexpr int HorizonTiles = 14;

// The ground of a map out to the horizon: square metres, cut along the outlines of the kit's covers.
Mesh BuildTerrain(const Layout& layout, const Kit& kit);

} // namespace Velk::Bake
