#pragma once

#include "bake/mesh/Shapes.h"
#include "bake/models/Palette.h"

namespace Velk::Bake {

// What a shape inherits from the statements around it.
struct ShapeStyle {
    Paint Paint;
    float Tolerance = 0.01f;           // How far the triangles may stray from the true surface.
    std::optional<Ellipsoid> Globe;    // Tubes give their points as longitude, latitude and height on it.
    std::optional<Ellipsoid> Backdrop; // Flat pieces are going to be wrapped onto it.
};

// Builds the shape that a statement names, about its own origin.
Mesh ReadShape(const Statement& statement, const ShapeStyle& style, const Palette& palette);

// Whether a value is a point such as "1,2" rather than a flag.
bool IsPoint(std::string_view value);

} // namespace Velk::Bake
