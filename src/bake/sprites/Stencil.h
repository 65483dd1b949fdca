#pragma once

#include "bake/sprites/Outline.h"

namespace Velk::Bake {

// For each pixel round a shape, its distance to the shape's edge: negative inside, and exact only up to a reach.
// Fills, ink lines, shading and blur are all thresholds of that one distance.
class Stencil {
public:
    // The outline is in pixels, and only the part that lies on the canvas is measured.
    Stencil(const Outline& outline, float reach, glm::ivec2 canvas);

    // Leaves only a band of this width along the edge.
    void Hollow(float width);
    void Grow(float distance);
    void Cut(const Stencil& hole);

    float At(glm::ivec2 pixel) const
    {
        const bool isKnown = pixel.x >= _first.x && pixel.y >= _first.y && pixel.x < _end.x && pixel.y < _end.y;
        return isKnown ? _distances[Index(pixel)] : Far;
    }

    template <class Visit>
    void ForEachPixel(Visit visit) const
    {
        for (glm::ivec2 pixel = _first; pixel.y < _end.y; ++pixel.y) {
            for (pixel.x = _first.x; pixel.x < _end.x; ++pixel.x)
                visit(pixel, _distances[Index(pixel)]);
        }
    }

    static constexpr float Far = 1e4f;

private:
    std::size_t Index(glm::ivec2 pixel) const
    {
        return std::size_t(pixel.y - _first.y) * (_end.x - _first.x) + (pixel.x - _first.x);
    }

    void MeasureFrom(glm::vec3 from, glm::vec3 to, float reach);
    void TurnInside(const Outline& outline);

    glm::ivec2 _first;
    glm::ivec2 _end;
    std::vector<float> _distances;
};

} // namespace Velk::Bake
