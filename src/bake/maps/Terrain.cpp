/*
 * Builds the ground mesh cell by cell over a grid that is fine inside the rim and coarser beyond
 * it. Each cell starts as one bare polygon, from which the kit's covers in turn cut the parts
 * dense enough for them, band by band; what is left over becomes plain ground. For a given cover,
 * density depends only on position, so cells that share a corner agree on it and their outlines
 * join up.
 */
#include "bake/maps/Terrain.h"

#include "bake/maps/Blend.h"

#include <glm/gtc/noise.hpp>

namespace Velk::Bake {

namespace {

constexpr int FarCellSize = 3;

struct Corner {
    glm::vec2 Position;
    float Density = 0;
};

using Polygon = std::vector<Corner>;

// Takes the part of a polygon that is at least so dense out of it.
Polygon CutOff(Polygon& polygon, float density)
{
    // A corner exactly at the density counts as denser. Corners go over in their old order, so
    // both parts keep the polygon's winding.
    Polygon thinner, denser;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        (from.Density < density ? thinner : denser).push_back(from);
        if ((from.Density < density) == (to.Density < density))
            continue;
        // The two ends lie on different sides, so the divisor is not zero. From 0.2 to 0.6, cut at
        // 0.5, the share is 0.3 / 0.4, three quarters of the way. The new corner joins both parts,
        // which leaves no gap between them.
        const float share = (density - from.Density) / (to.Density - from.Density);
        thinner.push_back({glm::mix(from.Position, to.Position, share), density});
        denser.push_back(thinner.back());
    }
    polygon = std::move(thinner);
    return denser;
}

// A steady number from -1 to 1 for each cell.
float Speckle(glm::vec2 cell)
{
    return 2 * glm::fract(std::sin(glm::dot(cell, {12.9898f, 78.233f})) * 43758.5453f) - 1;
}

class TerrainBuilder {
public:
    TerrainBuilder(const Layout& layout, const Kit& kit) : _layout(layout), _kit(kit) {}

    Mesh Build() &&
    {
        const std::vector<float> lines = GridLines();
        for (std::size_t row = 1; row < lines.size(); ++row) {
            for (std::size_t column = 1; column < lines.size(); ++column)
                AddCell({lines[column - 1], lines[row - 1]}, {lines[column], lines[row]});
        }
        return std::move(_mesh);
    }

private:
    // Whole lines, ever fewer beyond the rim, so that large cells meet small ones without cracks.
    std::vector<float> GridLines() const
    {
        const int rim = int(float(_layout.Reach()) * Layout::TileSize) + 1;
        const int horizon = rim + int(HorizonTiles * Layout::TileSize);
        std::vector<float> lines{0};
        // With a rim of 5 and a horizon of 15 the lines are 1, 2, 3, 4, 5, 8, 11 and 14, mirrored
        // below zero.
        for (int line = 1; line <= horizon; line += line < rim ? 1 : FarCellSize) {
            lines.insert(lines.begin(), float(-line));
            lines.push_back(float(line));
        }
        return lines;
    }

    float DensityAt(glm::vec2 position, const Kit::Cover& cover) const
    {
        const auto isCovered = [&](glm::ivec2 tile) { return float(IsAmong(_layout.GroundAt(tile), cover.Symbols)); };
        const float density = BlendCells(position / Layout::TileSize, isCovered);
        // Noise roughens only the transition; ground that is wholly covered or wholly bare keeps
        // its exact value.
        if (density <= 0 || density >= 1)
            return density;
        return density + cover.Roughness * glm::simplex(position * 0.27f);
    }

    void AddCell(glm::vec2 least, glm::vec2 most)
    {
        // This order makes the triangles face up.
        Polygon bare{{least}, {{least.x, most.y}}, {most}, {{most.x, least.y}}};
        for (const Kit::Cover& cover : _kit.Covers) {
            for (Corner& corner : bare)
                corner.Density = DensityAt(corner.Position, cover);
            // Takes the cover out of the bare ground, so a later cover gets only what the earlier
            // ones left. There must be at least one band, and From must rise from band to band.
            Polygon strip = CutOff(bare, cover.Bands.front().From);
            for (std::size_t i = 1; i < cover.Bands.size(); ++i) {
                Polygon deeper = CutOff(strip, cover.Bands[i].From);
                AddPolygon(strip, cover.Bands[i - 1], cover.Bands[i], least);
                strip = std::move(deeper);
            }
            AddPolygon(strip, cover.Bands.back(), cover.Bands.back(), least);
        }
        AddPolygon(bare, _kit.Ground, _kit.Ground, least);
    }

    // The band slopes to the height at which the next one begins.
    void AddPolygon(const Polygon& polygon, const Kit::Band& band, const Kit::Band& next, glm::vec2 cell)
    {
        const glm::ivec2 tile = Layout::TileAt(cell);
        const float tone = 1 + band.Grain * Speckle(cell) - band.Checker * float((tile.x + tile.y) & 1);
        const auto first = unsigned(_mesh.Vertices.size());
        for (const Corner& corner : polygon) {
            // The same band passed twice, told by its address, means flat. Otherwise a density of
            // 0.4 between bands at 0.3 and 0.5 lies halfway up, and the strip's far edge meets the
            // next band's height.
            const float slope = &next == &band ? 0 : (corner.Density - band.From) / (next.From - band.From);
            const float mottle =
                band.Mottle == band.Color ? 0 : glm::smoothstep(-0.5f, 0.7f, glm::simplex(corner.Position * 0.11f));
            _mesh.Vertices.push_back(
                {.Position = {corner.Position.x, glm::mix(band.Height, next.Height, slope), corner.Position.y},
                 .Normal = {0, 1, 0},
                 .Paint = {{glm::mix(band.Color, band.Mottle, mottle) * tone, 1}}});
        }
        for (unsigned i = 2; i < polygon.size(); ++i)
            _mesh.Triangles.emplace_back(first, first + i - 1, first + i);
    }

    const Layout& _layout;
    const Kit& _kit;
    Mesh _mesh;
};

} // namespace

Mesh BuildTerrain(const Layout& layout, const Kit& kit) { return TerrainBuilder(layout, kit).Build(); }

} // namespace Velk::Bake
