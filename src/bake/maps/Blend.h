#pragma once

#include <glm/glm.hpp>

namespace Velk::Bake {

// Blends the values of the four unit cells whose centres surround a point.
template <typename ValueOfCell>
auto BlendCells(glm::vec2 point, const ValueOfCell& valueOf)
{
    const glm::ivec2 cell = glm::floor(point - 0.5f);
    const glm::vec2 share = point - 0.5f - glm::vec2(cell);
    return glm::mix(glm::mix(valueOf(cell), valueOf(cell + glm::ivec2(1, 0)), share.x),
                    glm::mix(valueOf(cell + glm::ivec2(0, 1)), valueOf(cell + 1), share.x), share.y);
}

} // namespace Velk::Bake
