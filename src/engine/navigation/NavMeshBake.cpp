/*
 * Turns volumes into a navigation mesh with Recast and Detour. Bake draws the tops of the floors
 * into a grid of cells, opens up the space above them, cuts the obstacles out, shrinks what is
 * left by the walker's radius and traces it into polygons, which ToNavMesh packs for Detour. The
 * cutting has to come before the shrinking, or walkers would brush against obstacles with half
 * their width. Each failure ends the bake with a reason.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

namespace Velk {

namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.1f;
constexpr int ClimbCells = 2;
// At a quarter of a unit per cell, 16 cells are one square unit: a smaller patch on its own is
// dropped. Regions below 400 cells, or 25 square units, are joined to a neighbour where possible.
constexpr int SmallestIslandCells = 16;
constexpr int MergedRegionCells = 400;
constexpr float EdgeErrorCells = 1.1f;
constexpr int LongestEdgeCells = 48;

struct Grid {
    Vec3 Min;
    Vec3 Max;
    int Width = 0;
    int Depth = 0;
};

Grid GridAround(std::span<const Volume> floors)
{
    // Needs at least one floor, which Bake has made sure of. Starting from a floor's own center
    // cannot widen the bounds.
    Grid grid{.Min = floors.front().Center, .Max = floors.front().Center};
    for (const Volume& floor : floors) {
        grid.Min = glm::min(grid.Min, floor.Center - floor.Reach());
        grid.Max = glm::max(grid.Max, floor.Center + floor.Reach());
    }
    grid.Min.y -= 1;
    grid.Max.y += 1;
    rcCalcGridSize(glm::value_ptr(grid.Min), glm::value_ptr(grid.Max), CellSize, &grid.Width, &grid.Depth);
    return grid;
}

std::vector<Vec3> OutlineAtTop(const Volume& volume, float margin)
{
    const float top = volume.Center.y + volume.Reach().y;
    std::vector<Vec3> outline;
    for (const Vec2& corner : volume.Footprint(margin))
        outline.emplace_back(corner.x, top, corner.y);
    return outline;
}

void LayFloor(rcContext& context, const Volume& floor, rcHeightfield& field)
{
    const std::vector<Vec3> outline = OutlineAtTop(floor, 0);
    // A fan around the first corner, which suits convex outlines only: four corners give the
    // triangles 0-1-2 and 0-2-3.
    for (std::size_t index = 2; index < outline.size(); ++index) {
        rcRasterizeTriangle(&context, glm::value_ptr(outline[0]), glm::value_ptr(outline[index - 1]),
                            glm::value_ptr(outline[index]), RC_WALKABLE_AREA, field, ClimbCells);
    }
}

// Cutting out the footprint, rather than drawing the faces, leaves no islands on top of a wall or inside it.
void CutOut(rcContext& context, const Volume& obstacle, float headroom, rcCompactHeightfield& field)
{
    // Only the middles of cells are tested, and the margin keeps a thin wall from slipping between them.
    const float thinness = CellSize - 2 * std::min(obstacle.HalfSize.x, obstacle.HalfSize.z);
    // A wall 0.1 thick gets a margin of 0.25 - 0.1 + 0.01 = 0.16; one at least as thick as a cell
    // gets just 0.01.
    const std::vector<Vec3> outline = OutlineAtTop(obstacle, std::max(0.0f, thinness) + 0.01f);
    const float bottom = obstacle.Center.y - obstacle.Reach().y;
    // Ground is lost from a walker's height below the obstacle up to just under its top. For a
    // walker of 1.8, a beam at 1.5 blocks the floor at 0, since the range starts at -0.3, while a
    // beam at 2 does not. Ground level with the top stays, so an obstacle sunk into the floor cuts
    // nothing.
    rcMarkConvexPolyArea(&context, glm::value_ptr(outline.front()), static_cast<int>(outline.size()), bottom - headroom,
                         outline.front().y - CellHeight, RC_NULL_AREA, field);
}

Result<std::shared_ptr<const NavMesh>> ToNavMesh(rcPolyMesh& polygons, NavMesh::Walker walker)
{
    // Recast leaves the flags for the caller to set, and Detour's filter passes over polygons
    // without one.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .walkableHeight = walker.Height,
        .walkableRadius = walker.Radius,
        .walkableClimb = ClimbCells * CellHeight,
        .cs = CellSize,
        .ch = CellHeight,
        .buildBvTree = true,
    };
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Fails too when no polygon is left, as when obstacles and the radius have used up the floor.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return Fail("the floor leaves no room to walk");
    dtNavMesh* mesh = dtAllocNavMesh();
    // The mesh owns the data only once init has succeeded; until then it must be freed here.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh);
        dtFree(data);
        return Fail("the navigation mesh is too large");
    }
    return std::make_shared<const NavMesh>(mesh);
}

} // namespace

Result<std::shared_ptr<const NavMesh>> NavMesh::Bake(std::span<const Volume> floors, std::span<const Volume> obstacles,
                                                     Walker walker)
{
    if (floors.empty())
        return Fail("there is no floor to walk on");

    rcContext context(false);
    const Grid grid = GridAround(floors);
    rcHeightfield solid;
    if (!rcCreateHeightfield(&context, solid, grid.Width, grid.Depth, glm::value_ptr(grid.Min),
                             glm::value_ptr(grid.Max), CellSize, CellHeight))
        return Fail("the floor is too large");
    for (const Volume& floor : floors)
        LayFloor(context, floor, solid);

    rcCompactHeightfield open;
    // Rounded up, as the radius is below, so that a walker never gets less room than it needs: a
    // radius of 0.6 takes 3 cells, not 2.4.
    const int heightCells = static_cast<int>(std::ceil(walker.Height / CellHeight));
    if (!rcBuildCompactHeightfield(&context, heightCells, ClimbCells, solid, open))
        return Fail("the floor is too large");
    for (const Volume& obstacle : obstacles)
        CutOut(context, obstacle, walker.Height, open);

    rcContourSet contours;
    rcPolyMesh polygons;
    // Each stage reads what the one before it wrote, and the first failure skips the rest.
    const bool isBuilt = rcErodeWalkableArea(&context, static_cast<int>(std::ceil(walker.Radius / CellSize)), open) &&
                         rcBuildDistanceField(&context, open) &&
                         rcBuildRegions(&context, open, 0, SmallestIslandCells, MergedRegionCells) &&
                         rcBuildContours(&context, open, EdgeErrorCells, LongestEdgeCells, contours) &&
                         rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons);
    if (!isBuilt)
        return Fail("the floor could not be cut into polygons");
    return ToNavMesh(polygons, walker);
}

} // namespace Velk
