/*
 * Scatters the kit's pieces over a map, lights the result and cuts it into square meshes. Placing
 * fills three stores: lit geometry, glowing geometry and the lamps of the light baker. Lighting
 * reads from them, so it waits until the last piece stands. Random draws follow the order of sites
 * and scatters, so a change to either order alters the scenery after it.
 */
#include "bake/maps/Scenery.h"

#include "bake/maps/LightBaker.h"
#include "bake/maps/Terrain.h"
#include "base/Random.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Velk::Bake {

namespace {

constexpr float SquareSize = 6;
constexpr float WallHeight = 2.3f;
// The ways to the battle camera from the corners of its view. It never turns, so what faces none of them is left out.
constexpr glm::vec3 WaysToCamera[] = {{0.8f, 0.42f, -0.9f}, {-0.8f, 0.42f, -0.9f}, {0.8f, 1, -0.3f}, {-0.8f, 1, -0.3f}};

std::uint64_t SeedOf(std::string_view name)
{
    // Letters count by their place: "ab" gives 97 * 131 + 98 = 12805, "ba" 12935.
    return std::accumulate(name.begin(), name.end(), std::uint64_t(0),
                           [](std::uint64_t seed, char letter) { return seed * 131 + letter; });
}

class SceneryBuilder {
public:
    SceneryBuilder(const Layout& layout, const Kit& kit)
        : _layout(layout),
          _kit(kit),
          _random(SeedOf(layout.Name())),
          _light(float(layout.Reach() + HorizonTiles) * Layout::TileSize, kit.Shade)
    {}

    Figure Build() &&
    {
        for (const Site& site : Sites()) {
            for (const Kit::Scatter& scatter : _kit.Scatters) {
                if (const Kit::Piece* piece = IsAmong(site.Symbol, scatter.Symbols) ? Choose(scatter, site) : nullptr)
                    Place(*piece, scatter, site);
            }
        }
        // The terrain is appended after the occluders are taken, so it receives shadows but casts
        // none.
        _light.AddOccluder(_lit);
        _lit.Append(BuildTerrain(_layout, _kit));
        for (Vertex& vertex : _lit.Vertices)
            _light.Light(vertex);

        // Flames are drawn with the rest. Facing up, they take the full light.
        for (Vertex& vertex : _glowing.Vertices)
            vertex.Normal = {0, 1, 0};
        _lit.Append(_glowing);
        return CutIntoSquares(_lit);
    }

private:
    std::vector<Site> Sites() const
    {
        // Marks and the centre come before the tiles, which gives them first claim where pieces
        // keep a spacing.
        std::vector<Site> sites = _layout.Marks();
        sites.push_back({Symbol::Centre, {0, 0}});
        for (const glm::ivec2& tile : Layout::TilesWithin(_layout.Reach() + HorizonTiles)) {
            if (!_layout.IsInside(tile) && !IsInSight(tile))
                continue;
            const char symbol = _layout.At(tile);
            sites.push_back({symbol, Layout::CentreOf(tile)});
            // A prop's tile is also a site of the floor beneath it; a wall's is not.
            if (symbol != Symbol::Wall && symbol != _layout.GroundAt(tile))
                sites.push_back({_layout.GroundAt(tile), Layout::CentreOf(tile)});
        }
        return sites;
    }

    // The camera looks north, and sees farthest to the sides just ahead of the hero.
    bool IsInSight(glm::ivec2 tile) const
    {
        const float radius = float(_layout.Reach());
        // How far the tile's centre lies past the square map, in tiles. Southwards it counts
        // double: 2.5 tiles weigh as 5.
        const glm::vec2 beyond = glm::max(glm::abs(glm::vec2(tile) + 0.5f) - radius, 0.f);
        return glm::length(beyond * glm::vec2(1, tile.y < 0 ? 2 : 1)) < HorizonTiles;
    }

    const Kit::Piece* Choose(const Kit::Scatter& scatter, const Site& site)
    {
        // The chances share one draw: 0.5 with chances 0.3 and 0.4 falls to 0.2, then to -0.2,
        // which picks the second piece. If that one is turned down, the draw stays below zero and
        // the next piece that fits is taken.
        float draw = _random.Value();
        for (const Kit::Piece& piece : scatter.Pieces) {
            draw -= piece.Chance;
            if (draw <= 0 && !IsCrowded(piece, site) && !WouldHideArena(piece, site))
                return &piece;
        }
        return nullptr;
    }

    bool IsCrowded(const Kit::Piece& piece, const Site& site)
    {
        // Compares the site before its jitter with the places where earlier pieces ended up after
        // theirs.
        return std::ranges::any_of(
            _placed[&piece], [&](glm::vec2 other) { return glm::distance(other, site.Position) < piece.Spacing; });
    }

    bool WouldHideArena(const Kit::Piece& piece, const Site& site) const
    {
        if (piece.Height <= WallHeight || _layout.IsInside(Layout::TileAt(site.Position)))
            return false;
        // A tall piece is taken to hide as much ground to its north as it is high: 5 metres tall
        // and 3 south of the arena, it would cover 2 metres of it.
        return _layout.IsInside(Layout::TileAt(site.Position + glm::vec2(0, piece.Height)));
    }

    void Place(const Kit::Piece& piece, const Kit::Scatter& scatter, const Site& site)
    {
        const auto stray = [&](float most) { return _random.Range(-most, most); };
        // Braces fix the order of the two draws, x before z; parentheses would leave it open.
        const glm::vec2 position = site.Position + glm::vec2{stray(scatter.Jitter), stray(scatter.Jitter)};
        // With a step of 90, a draw of 7 gives 630 degrees, the same as 270.
        const float yaw = scatter.TurnStep * float(_random.Range(0, 360));
        const float size = 1 + stray(scatter.SizeSpread);
        const float tone = 1 + stray(scatter.Grain);

        glm::mat4 matrix = glm::translate(glm::mat4(1), {position.x, 0, position.y});
        matrix = glm::scale(glm::rotate(matrix, glm::radians(yaw), {0, 1, 0}), glm::vec3(size));
        // Works on a copy of the mesh, so the kit's own shape stays unchanged for the next site.
        for (auto [key, mesh] : piece.Shape) {
            mesh.Transform(matrix);
            for (Vertex& vertex : mesh.Vertices)
                vertex.Paint.Color = glm::min(vertex.Paint.Color * glm::vec4(glm::vec3(tone), 1), 1.f);
            (key.Material == "unlit" ? _glowing : _lit).Append(mesh);
        }
        if (piece.Spacing > 0)
            _placed[&piece].push_back(position);
        if (piece.GlowReach > 0)
            _light.AddLamp(position, piece.Glow, piece.GlowReach);
    }

    static Figure CutIntoSquares(const Mesh& whole)
    {
        std::map<std::pair<int, int>, std::vector<glm::uvec3>> squares;
        for (const glm::uvec3& triangle : whole.Triangles) {
            const glm::vec3 a = whole.Vertices[triangle.x].Position;
            const glm::vec3 b = whole.Vertices[triangle.y].Position;
            const glm::vec3 c = whole.Vertices[triangle.z].Position;
            const glm::vec3 facing = glm::cross(b - a, c - a);
            // The middle of a triangle decides its square, so triangles are not split. Corners
            // whose x add up to -3 give -3 / 18, which floors to -1.
            const glm::ivec3 square = glm::floor((a + b + c) / (3 * SquareSize));
            if (std::ranges::any_of(WaysToCamera, [&](glm::vec3 way) { return glm::dot(facing, way) > 0; }))
                squares[{square.x, square.z}].push_back(triangle);
        }

        Figure figure;
        for (const auto& [square, triangles] : squares)
            figure.Meshes[{fmt::format("{},{}", square.first, square.second), "matte"}] = Extract(whole, triangles);
        return figure;
    }

    static Mesh Extract(const Mesh& whole, std::vector<glm::uvec3> triangles)
    {
        Mesh mesh{.Triangles = std::move(triangles)};
        std::map<unsigned, unsigned> copies;
        for (glm::uvec3& triangle : mesh.Triangles) {
            for (int i = 0; i < 3; ++i) {
                // Offers the place where a new vertex will land; a known one returns its earlier
                // index. Thus 40, 12, 57 become 0, 1, 2, and a later 12 is 1 again.
                const auto [copy, isNew] = copies.try_emplace(triangle[i], unsigned(mesh.Vertices.size()));
                if (isNew)
                    mesh.Vertices.push_back(whole.Vertices[triangle[i]]);
                triangle[i] = copy->second;
            }
        }
        return mesh;
    }

    const Layout& _layout;
    const Kit& _kit;
    Random _random;
    LightBaker _light;
    std::map<const Kit::Piece*, std::vector<glm::vec2>> _placed;
    Mesh _lit;
    Mesh _glowing;
};

} // namespace

Figure BuildScenery(const Layout& layout, const Kit& kit) { return SceneryBuilder(layout, kit).Build(); }

} // namespace Velk::Bake
