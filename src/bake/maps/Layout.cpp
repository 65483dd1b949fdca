/*
 * Unfolds the quarter that a plan draws into a full grid of symbols and answers what lies on a
 * tile. The constructor's three steps depend on their order: the rim comes last, since its symbol
 * would otherwise be lifted as a mark. Tiles count from the middle, x to the east and y to the
 * north. The plan is held by reference, so it has to outlive the layout.
 */
#include "bake/maps/Layout.h"

#include <algorithm>

#include <fmt/format.h>

namespace Velk::Bake {

namespace {

constexpr glm::ivec2 Neighbours[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

bool IsMark(char symbol)
{
    return symbol != Symbol::Outside && symbol != Symbol::Water && !IsAmong(symbol, Symbol::Floors) &&
           !IsAmong(symbol, Symbol::Obstacles);
}

} // namespace

Layout::Layout(const Statement& plan)
    : _plan(plan), _reach(int(plan.Children.size()) + 1), _rows(2 * _reach, std::string(2 * _reach, Symbol::Outside))
{
    Unfold();
    LiftMarks();
    AddRim();
}

char Layout::At(glm::ivec2 tile) const
{
    const bool isDrawn = std::min(tile.x, tile.y) >= -_reach && std::max(tile.x, tile.y) < _reach;
    return isDrawn ? _rows[tile.y + _reach][tile.x + _reach] : Symbol::Outside;
}

char Layout::GroundAt(glm::ivec2 tile) const
{
    return IsAmong(At(tile), Symbol::Obstacles) ? FloorAround(tile) : At(tile);
}

bool Layout::IsInside(glm::ivec2 tile) const { return At(tile) != Symbol::Outside && At(tile) != Symbol::Rim; }

std::vector<glm::ivec2> Layout::TilesWithin(int reach)
{
    std::vector<glm::ivec2> tiles;
    for (int z = -reach; z < reach; ++z) {
        for (int x = -reach; x < reach; ++x)
            tiles.emplace_back(x, z);
    }
    return tiles;
}

void Layout::Unfold()
{
    const bool isTurned = _plan.HasFlag("turned");
    if (isTurned == _plan.HasFlag("mirrored"))
        _plan.Fail("a map is either turned or mirrored");

    const int side = _reach - 1;
    for (int row = 0; row < side; ++row) {
        const Statement& line = _plan.Children[row];
        if (std::ssize(line.Word) != side)
            line.Fail(fmt::format("a plan of {0} rows needs {0} symbols in each", side));
        for (int column = 0; column < side; ++column) {
            // With three rows, the second symbol of the first row goes to (-2, 2) and (1, -3).
            // Turned adds (2, 1) and (-3, -2); mirrored adds (1, 2) and (-2, -3).
            const int west = column - side;
            const int north = side - 1 - row;
            const int east = -1 - west;
            const int south = -1 - north;
            Cell({west, north}) = Cell({east, south}) = line.Word[column];
            Cell(isTurned ? glm::ivec2(north, east) : glm::ivec2(east, north)) = line.Word[column];
            Cell(isTurned ? glm::ivec2(south, west) : glm::ivec2(west, south)) = line.Word[column];
        }
    }
}

void Layout::LiftMarks()
{
    for (const glm::ivec2& tile : TilesWithin(_reach)) {
        const char symbol = At(tile);
        if (!IsMark(symbol))
            continue;
        glm::vec3 sum(0);
        // The scan comes from the south-west, so a two by two block is met at its south-west tile
        // and taken whole. Its tiles turn to floor at once, which keeps them from being found
        // again.
        for (const glm::ivec2& offset : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
            if (At(tile + offset) != symbol)
                continue;
            sum += glm::vec3(CentreOf(tile + offset), 1);
            Cell(tile + offset) = FloorAround(tile + offset);
        }
        _marks.push_back({symbol, glm::vec2(sum) / sum.z});
    }
    std::ranges::stable_sort(_marks, {}, [](const Site& mark) { return std::atan2(mark.Position.x, mark.Position.y); });
}

char Layout::FloorAround(glm::ivec2 tile) const
{
    // On a tie, or with no floor nearby, the floor listed first wins.
    return std::ranges::max(Symbol::Floors, {}, [&](char floor) {
        return std::ranges::count_if(Neighbours, [&](glm::ivec2 step) { return At(tile + step) == floor; });
    });
}

void Layout::AddRim()
{
    for (const glm::ivec2& tile : TilesWithin(_reach)) {
        // The rim does not count as inside, so tiles changed during this scan do not make it grow
        // wider.
        if (!IsInside(tile) && std::ranges::any_of(Neighbours, [&](glm::ivec2 step) { return IsInside(tile + step); }))
            Cell(tile) = Symbol::Rim;
    }
}

} // namespace Velk::Bake
