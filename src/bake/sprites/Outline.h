#pragma once

#include "bake/script/Statement.h"

namespace Velk::Bake {

// The edge of a flat shape, as closed polygons or as open lines. A point's z is how far the shape reaches beyond it.
struct Outline {
    std::vector<std::vector<glm::vec3>> Paths;
    bool IsOpen = false;
};

// Nothing when the statement's word names no shape.
std::optional<Outline> ReadOutline(const Statement& shape);

// One line of text centred on the origin, at the size that the statement gives. An underscore stands for a space.
Outline OutlineText(std::string_view text, const Statement& origin);

bool IsNumeric(std::string_view value);

} // namespace Velk::Bake
