#pragma once

#include "bake/script/Statement.h"

namespace Velk::Bake {

// The symbols of a plan that the baker itself gives a meaning; art/README.md has the whole legend.
namespace Symbol {
constexpr char Outside = '-';
constexpr char Rim = '+';
constexpr char Camp = 'P';
constexpr char Centre = '@';
constexpr std::string_view Floors = ".,:";
constexpr char Wall = '#';
constexpr char Water = '~';
constexpr std::string_view Obstacles = "#Ox*";
} // namespace Symbol

// A symbol at a place on the ground, given as x and z.
struct Site {
    char Symbol;
    glm::vec2 Position;
};

// A whole map as a square of tiles round the origin, unfolded from the north-west quarter that its plan draws.
class Layout {
public:
    static constexpr float TileSize = 2;

    explicit Layout(const Statement& plan);

    const Statement& Plan() const { return _plan; }
    const std::string& Name() const { return _plan.Value(0); }
    // Tiles run from -Reach() to Reach() - 1 both ways, the rim included.
    int Reach() const { return _reach; }
    char At(glm::ivec2 tile) const;
    // What the ground of a tile is: under a wall or a prop, the floor that surrounds it.
    char GroundAt(glm::ivec2 tile) const;
    bool IsInside(glm::ivec2 tile) const;
    // Camps, boxes and pads, clockwise from the south. Like marks that touch count as one, in their middle.
    const std::vector<Site>& Marks() const { return _marks; }

    static glm::vec2 CentreOf(glm::ivec2 tile) { return (glm::vec2(tile) + 0.5f) * TileSize; }
    static glm::ivec2 TileAt(glm::vec2 position) { return glm::floor(position / TileSize); }
    // Row by row from the south-west.
    static std::vector<glm::ivec2> TilesWithin(int reach);

private:
    char& Cell(glm::ivec2 tile) { return _rows[tile.y + _reach][tile.x + _reach]; }
    void Unfold();
    void LiftMarks();
    char FloorAround(glm::ivec2 tile) const;
    void AddRim();

    const Statement& _plan;
    int _reach;
    std::vector<std::string> _rows;
    std::vector<Site> _marks;
};

inline bool IsAmong(char symbol, std::string_view symbols) { return symbols.find(symbol) != std::string_view::npos; }

} // namespace Velk::Bake
