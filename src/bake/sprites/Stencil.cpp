/*
 * Builds a field of pixel distances to an outline and reshapes it in place. The constructor picks
 * the box of pixels to store and lowers each to its nearest segment's distance; a closed shape is
 * then signed inside and rounded. Later edits never enlarge the box, and their order changes the
 * result.
 */
#include "bake/sprites/Stencil.h"

#include <algorithm>
#include <ranges>

namespace Velk::Bake {

namespace {

template <class Visit>
void ForEachSegment(const Outline& outline, Visit visit)
{
    for (const std::vector<glm::vec3>& path : outline.Paths) {
        // An open path of four points gives three segments; a closed one gives four, the last
        // returning to the start.
        for (std::size_t index = 0; index + outline.IsOpen < path.size(); ++index)
            visit(path[index], path[(index + 1) % path.size()]);
    }
}

} // namespace

Stencil::Stencil(const Outline& outline, float reach, glm::ivec2 canvas)
{
    glm::vec2 low(Far);
    glm::vec2 high(-Far);
    float margin = 0;
    for (const glm::vec3& point : outline.Paths | std::views::join) {
        low = glm::min(low, glm::vec2(point));
        high = glm::max(high, glm::vec2(point));
        margin = std::max(margin, point.z);
    }
    _first = glm::clamp(glm::ivec2(low - margin - reach), glm::ivec2(0), canvas);
    _end = glm::clamp(glm::ivec2(high + margin + reach + 1.f), _first, canvas);
    _distances.assign(std::size_t(_end.x - _first.x) * (_end.y - _first.y), Far);

    // A closed shape is measured bare and rounded afterwards, when its inside is known.
    const glm::vec3 kept(1, 1, outline.IsOpen);
    ForEachSegment(outline, [&](glm::vec3 from, glm::vec3 to) { MeasureFrom(from * kept, to * kept, reach + margin); });
    if (!outline.IsOpen) {
        // The signs must be set on bare distances: growing first would already make pixels just
        // outside the edge negative.
        TurnInside(outline);
        Grow(margin);
    }
}

void Stencil::MeasureFrom(glm::vec3 from, glm::vec3 to, float reach)
{
    const glm::vec2 start(from);
    const glm::vec2 along = glm::vec2(to) - start;
    // From (0, 0) to (4, 0) with radii 1 and 3, pixel (1, 2) has offset (1.5, 2.5) and share
    // 0.375, so 2.5 - 1.75 gives 0.75. The lower limit on the squared length gives a segment of no
    // length share 0.
    const glm::vec2 projector = along / std::max(glm::dot(along, along), 1e-6f);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(start, start + along) - reach), _first);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::max(start, start + along) + reach + 1.f), _end);
    for (glm::ivec2 pixel = first; pixel.y < end.y; ++pixel.y) {
        for (pixel.x = first.x; pixel.x < end.x; ++pixel.x) {
            const glm::vec2 offset = glm::vec2(pixel) + 0.5f - start;
            const float share = std::clamp(glm::dot(offset, projector), 0.f, 1.f);
            float& distance = _distances[Index(pixel)];
            distance = std::min(distance, glm::length(offset - along * share) - glm::mix(from.z, to.z, share));
        }
    }
}

void Stencil::TurnInside(const Outline& outline)
{
    std::vector<std::pair<float, int>> crossings;
    for (int y = _first.y; y < _end.y; ++y) {
        const float level = float(y) + 0.5f;
        crossings.clear();
        ForEachSegment(outline, [&](glm::vec3 from, glm::vec3 to) {
            // Taking "at or below" for both ends counts a vertex on this level once, and skips
            // horizontal segments, which would divide by zero.
            if ((from.y <= level) != (to.y <= level))
                crossings.emplace_back(glm::mix(from.x, to.x, (level - from.y) / (to.y - from.y)),
                                       from.y < to.y ? 1 : -1);
        });
        std::ranges::sort(crossings);
        int winding = 0;
        auto next = crossings.begin();
        for (int x = _first.x; x < _end.x; ++x) {
            // Crossings left of the box are all counted at its first pixel, so a clipped shape
            // keeps its winding.
            for (; next != crossings.end() && next->first < float(x) + 0.5f; ++next)
                winding += next->second;
            if (winding != 0)
                _distances[Index({x, y})] *= -1;
        }
    }
}

void Stencil::Hollow(float width)
{
    for (float& distance : _distances)
        distance = std::abs(distance) - width / 2;
}

void Stencil::Grow(float distance)
{
    for (float& measured : _distances)
        measured -= distance;
}

void Stencil::Cut(const Stencil& hole)
{
    // A pixel 3 deep in the hole ends at least 3 outside; beyond the hole's box, -Far leaves it
    // unchanged.
    ForEachPixel([&](glm::ivec2 pixel, float own) { _distances[Index(pixel)] = std::max(own, -hole.At(pixel)); });
}

} // namespace Velk::Bake
