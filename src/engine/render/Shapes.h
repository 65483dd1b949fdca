#pragma once

#include "engine/render/Mesh.h"

// Simple meshes of radius 1 around the Y axis. On the round ones, u runs clockwise from +Z as seen from above.
namespace Velk::Shapes {

// A square from -1 to 1 that faces up, with its picture's top towards +Z.
Mesh Plane();
// From -1 to 1 on every axis.
Mesh Box();
// Faces up; v runs from the inner edge to the outer.
Mesh Ring(int segments, float innerRadius);
// An open wall from height 0 to 1; v runs from the top down.
Mesh Tube(int segments, float topRadius);
Mesh Sphere(int segments);

} // namespace Velk::Shapes
