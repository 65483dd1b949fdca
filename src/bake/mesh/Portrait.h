#pragma once

#include "bake/Image.h"
#include "bake/mesh/Figure.h"

namespace Velk::Bake {

struct PortraitView {
    glm::ivec2 Size{256};
    glm::vec3 Turn{0};   // Degrees: looking down by x, from y round to the subject's right, the picture rolled by z.
    glm::vec3 Centre{0}; // The point in the middle of the picture.
    float Span = 0;      // The height that the picture covers; 0 fits the whole subject.
    float Outline = 3;   // Pixels.
};

// Draws surfaces without a graphics device: toon-shaded, outlined and smoothed, on a transparent ground.
Image DrawPortrait(const Surfaces& surfaces, const PortraitView& view);

} // namespace Velk::Bake
