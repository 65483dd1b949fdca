/*
 * Writes a map's template as XML: the reference to its model, then colliders, players and pickups.
 * Colliders come from the tiles, in one scan of the grid per kind of solid, while spawners come
 * from the marks that the layout lifted off those tiles. Since lifting left floor behind, the
 * ground runs on beneath camps and boxes. A mark that is neither a camp nor a pickup fails here,
 * when the spawners are written.
 */
#include "bake/maps/MapTemplate.h"

#include <algorithm>
#include <numbers>
#include <set>

#include <fmt/format.h>

namespace Velk::Bake {

namespace {

// A kind of collider and the symbols that get it. One tile can match several kinds: a wall has
// ground below it and a level block above.
struct Solid {
    std::string_view Symbols;
    std::string_view Layer;
    float Bottom;
    float Top;
    float Radius = 0; // Of a round thing on each tile; the others fill their tiles and merge.
};

constexpr Solid Solids[] = {
    {".,:#Ox*", "Ground", -1, 0},
    {"#+", "Level", 0, 3},
    {"O", "Level", 0, 3, 0.85f},
    {"x", "Prop", 0, 1.6f, 0.85f},
    {"*", "Prop", 0, 1.6f, 0.55f},
    // High enough to stop a walker, low enough for shots to pass over.
    {"~", "Prop", -1, 0.55f},
};

const std::map<char, std::string_view> PickupTypes{
    {'1', "Lv1GoldBox"},      {'2', "Lv2GoldBox"},     {'3', "Lv3GoldBox"},   {'4', "Lv1DiaBox"},
    {'5', "Lv2DiaBox"},       {'6', "Lv3DiaBox"},      {'e', "NormalEquip"},  {'E', "HighclassEquip"},
    {'W', "HighclassWeapon"}, {'A', "HighclassArmor"}, {'C', "CraftingBox"},  {'h', "Heal"},
    {'a', "Buff_Atk"},        {'s', "Buff_AtkSpd"},    {'m', "Buff_MoveSpd"}, {'r', "Buff_Random"},
};

constexpr float CampRadius = 1.3f;

struct Block {
    glm::ivec2 First;
    glm::ivec2 Count{1};
};

// Covers the tiles of a solid with few rectangles, each grown eastwards and then northwards.
std::vector<Block> FindBlocks(const Layout& layout, const Solid& solid)
{
    // Tiles already covered by a rectangle of this solid. Round things are not entered, as the
    // scan meets each tile once.
    std::set<std::pair<int, int>> taken;
    const auto isFree = [&](glm::ivec2 first, int width) {
        for (int x = first.x; x < first.x + width; ++x) {
            if (!IsAmong(layout.At({x, first.y}), solid.Symbols) || taken.contains({x, first.y}))
                return false;
        }
        return true;
    };

    std::vector<Block> blocks;
    for (const glm::ivec2& tile : Layout::TilesWithin(layout.Reach())) {
        if (!isFree(tile, 1))
            continue;
        Block& block = blocks.emplace_back(Block{tile});
        if (solid.Radius > 0)
            continue;
        // Growth stops at the edge of the map at the latest, because tiles beyond it read as
        // outside, which no solid lists.
        while (isFree(tile + glm::ivec2(block.Count.x, 0), 1))
            ++block.Count.x;
        // A further row has to be free over the full width, or the block would not stay a
        // rectangle.
        while (isFree(tile + glm::ivec2(0, block.Count.y), block.Count.x))
            ++block.Count.y;
        // In a block three wide, i = 4 is the tile one east and one north of the first.
        for (int i = 0; i < block.Count.x * block.Count.y; ++i)
            taken.emplace(tile.x + i % block.Count.x, tile.y + i / block.Count.x);
    }
    return blocks;
}

std::string WriteCollider(const Solid& solid, const Block& block)
{
    // Two tiles eastwards from (-3, 2) make a size of 4 by 2 metres round the centre (-4, 5).
    const glm::vec2 size = glm::vec2(block.Count) * Layout::TileSize;
    const glm::vec2 centre = glm::vec2(block.First) * Layout::TileSize + size / 2.f;
    const float height = solid.Top - solid.Bottom;
    const std::string shape = solid.Radius > 0
                                  ? fmt::format(R"(CylinderCollider radius="{:g}" height="{:g}")", solid.Radius, height)
                                  : fmt::format(R"(BoxCollider size="{:g} {:g} {:g}")", size.x, height, size.y);
    return fmt::format("  <{} layer=\"{}\" position=\"{:g} {:g} {:g}\"/>\n", shape, solid.Layer, centre.x,
                       solid.Bottom + height / 2, centre.y);
}

std::string WriteSpawner(std::string_view type, int id, glm::vec2 position)
{
    return fmt::format("  <Spawner type=\"{}\" id=\"{}\" position=\"{:.2f} 0 {:.2f}\"/>\n", type, id, position.x,
                       position.y);
}

// Players are dealt to the camps in turn, as they are to teams, and stand in a circle there.
std::string WritePlayers(const Layout& layout)
{
    std::vector<Site> camps = layout.Marks();
    std::erase_if(camps, [](const Site& mark) { return mark.Symbol != Symbol::Camp; });
    const int campCount = int(camps.size());
    const int mates = int(layout.Plan().Number("mates", 1));
    const int firstId = int(layout.Plan().Number("first", 0));

    std::string xml;
    for (int player = 0; player < campCount * mates; ++player) {
        // With two camps, players 0 and 2 share the first, 1 and 3 the second. Without camps the
        // loop does not run, so the remainder by zero is not reached.
        const glm::vec2 camp = camps[player % campCount].Position;
        const int mate = player / campCount;
        // Turns are counted from the direction in which the camp lies from the origin. The half
        // step keeps mates from standing straight behind the camp: two of them get a quarter and
        // three quarters of a turn, one to either side.
        const float turns = (float(mate) + 0.5f) / float(mates);
        const float angle = std::atan2(camp.x, camp.y) + 2 * std::numbers::pi_v<float> * turns;
        // A lone player stands on the camp itself.
        const glm::vec2 offset = glm::vec2(std::sin(angle), std::cos(angle)) * (mates > 1 ? CampRadius : 0);
        xml += WriteSpawner("Player", firstId + player, camp + offset);
    }
    return xml;
}

std::string WritePickups(const Layout& layout)
{
    std::string xml;
    std::map<char, int> counts;
    for (const Site& mark : layout.Marks()) {
        // Ids start at 1 and count separately for each symbol, in the order of the sorted marks.
        if (const auto type = PickupTypes.find(mark.Symbol); type != PickupTypes.end())
            xml += WriteSpawner(type->second, ++counts[mark.Symbol], mark.Position);
        else if (mark.Symbol != Symbol::Camp)
            layout.Plan().Fail(fmt::format("unknown symbol '{}'", mark.Symbol));
    }
    return xml;
}

} // namespace

std::string WriteMapTemplate(const Layout& layout)
{
    std::string xml = fmt::format("<Node>\n  <Model source=\"Models/{}\" layer=\"Ground\"/>\n", layout.Name());
    for (const Solid& solid : Solids) {
        for (const Block& block : FindBlocks(layout, solid))
            xml += WriteCollider(solid, block);
    }
    return xml + WritePlayers(layout) + WritePickups(layout) + "</Node>\n";
}

} // namespace Velk::Bake
