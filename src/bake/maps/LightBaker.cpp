/*
 * Keeps a flat grid of half-metre cells, with the highest top and the brightest glow over each,
 * and tints vertex colours from it. Occluders and lamps have to be added before the vertices that
 * they should affect are lit. Lighting multiplies the colour in place, so a second pass over a
 * vertex would shade it twice.
 */
#include "bake/maps/LightBaker.h"

#include "bake/maps/Blend.h"

#include <algorithm>

namespace Velk::Bake {

namespace {

constexpr float CellSize = 0.5f;
// Cells that nothing covers stay this low and cast no shadow on points above it.
constexpr float LowestGround = -10;
constexpr float ContactWeight = 0.3f;
constexpr float SunWeight = 0.55f;
constexpr glm::vec2 ContactProbes[] = {{0.55f, 0.25f}, {-0.25f, 0.55f}, {-0.55f, -0.25f}, {0.25f, -0.55f}};
// From the left and a little from behind, so that shadows fall where the battle camera sees them.
constexpr glm::vec3 ToSun{-0.55f, 0.55f, 0.3f};
constexpr int SunSteps = 4;

glm::vec2 OnPlan(glm::vec3 position) { return {position.x, position.z}; }

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

template <typename Visit>
void ForEachCell(glm::vec2 least, glm::vec2 most, const Visit& visit)
{
    // Rounding picks the cells whose centres lie in the range: from 0.3 to 1.2 that is cell 1
    // alone, with its centre at 0.75.
    const glm::ivec2 first = glm::round(least / CellSize);
    const glm::ivec2 end = glm::round(most / CellSize);
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x)
            visit(glm::ivec2(x, z), (glm::vec2(x, z) + 0.5f) * CellSize);
    }
}

} // namespace

LightBaker::LightBaker(float reach, glm::vec3 shade)
    : _reach(int(reach / CellSize)),
      _shade(shade),
      _heights(4 * _reach * _reach, LowestGround),
      _glows(_heights.size(), glm::vec3(0))
{}

void LightBaker::AddOccluder(const Mesh& mesh)
{
    for (const glm::uvec3& triangle : mesh.Triangles) {
        const glm::mat3 corners(mesh.Vertices[triangle.x].Position, mesh.Vertices[triangle.y].Position,
                                mesh.Vertices[triangle.z].Position);
        const glm::vec2 a = OnPlan(corners[0]), b = OnPlan(corners[1]), c = OnPlan(corners[2]);
        const auto raise = [&](glm::ivec2 cell, glm::vec2 point) {
            // Twice the signed areas opposite each corner. Inside the triangle none is positive,
            // and as weights they give the height at the point.
            const glm::vec3 areas(Cross(b - point, c - point), Cross(c - point, a - point),
                                  Cross(a - point, b - point));
            if (std::max({areas.x, areas.y, areas.z}) > 0)
                return;
            float& height = _heights[IndexOf(cell)];
            height = std::max(height, (corners * areas).y / (areas.x + areas.y + areas.z));
        };
        // A negative cross product on the plan means that the triangle faces up. Upright and
        // downward ones are skipped, which also keeps the sum of areas away from zero.
        if (Cross(b - a, c - a) < -1e-4f)
            ForEachCell(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), raise);
    }
}

void LightBaker::AddLamp(glm::vec2 position, glm::vec3 glow, float reach)
{
    ForEachCell(position - reach, position + reach, [&](glm::ivec2 cell, glm::vec2 point) {
        const float nearness = std::max(1 - glm::distance(point, position) / reach, 0.f);
        glm::vec3& brightest = _glows[IndexOf(cell)];
        // Overlapping lamps do not add up; each channel keeps the strongest. Halfway out, a lamp
        // gives a quarter of its glow.
        brightest = glm::max(brightest, glow * nearness * nearness);
    });
}

void LightBaker::Light(Vertex& vertex) const
{
    constexpr float OffSurface = 0.7f;
    // Probing beside the surface keeps a wall from being shadowed by its own top.
    const glm::vec3 probe = vertex.Position + vertex.Normal * glm::vec3(OffSurface, 0.1f, OffSurface);
    const glm::vec3 glow = BlendCells(OnPlan(probe) / CellSize, [&](glm::ivec2 cell) { return _glows[IndexOf(cell)]; });
    const glm::vec3 light = glm::mix(glm::vec3(1), _shade, ShadowAt(probe)) + glow;
    vertex.Paint.Color = glm::min(vertex.Paint.Color * glm::vec4(light, 1), 1.f);
}

std::size_t LightBaker::IndexOf(glm::ivec2 cell) const
{
    // Cells off the grid fall on its nearest border cell.
    const glm::ivec2 place = glm::clamp(cell + _reach, 0, 2 * _reach - 1);
    return std::size_t(place.y) * 2 * _reach + place.x;
}

float LightBaker::HeightAt(glm::vec2 position) const { return _heights[IndexOf(glm::floor(position / CellSize))]; }

float LightBaker::ShadowAt(glm::vec3 position) const
{
    const auto depthBelowTop = [&](glm::vec3 point) { return std::clamp(HeightAt(OnPlan(point)) - point.y, 0.f, 1.f); };
    float contact = 0;
    for (const glm::vec2& offset : ContactProbes)
        contact += depthBelowTop(position + glm::vec3(offset.x, 0, offset.y));
    float sun = 0;
    for (int step = 1; step <= SunSteps; ++step)
        sun += depthBelowTop(position + ToSun * float(step));
    // One full contact probe and a full sun give 0.3 + 0.55 = 0.85. Two such probes would give
    // 1.15, which is cut to 1.
    return std::min(contact * ContactWeight + std::min(sun, 1.f) * SunWeight, 1.f);
}

} // namespace Velk::Bake
