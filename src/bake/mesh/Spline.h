#pragma once

#include "bake/mesh/Mesh.h"

namespace Velk::Bake {

struct SplinePoint {
    glm::vec3 Position{0};
    float Radius = 0;
    Paint Paint; // Holds from this point to the next.
    bool IsCorner = false;
};

using Spline = std::vector<SplinePoint>;

// A smooth curve through the points, as the fewest straight pieces that stay within a tolerance of it. Corners and
// changes of paint are always kept. A closed path comes back with its first point repeated at the end.
Spline Flatten(const Spline& points, float tolerance, bool isClosed = false);

template <typename T>
T CatmullRom(T before, T from, T to, T after, float t)
{
    const T cubic = 3.f * (from - to) + after - before;
    const T square = 2.f * before - 5.f * from + 4.f * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

} // namespace Velk::Bake
