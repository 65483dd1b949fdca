/*
 * Finds places on a baked Detour mesh and leads a walker over it along a corridor of polygons. A
 * NavPath must first be put down with PlaceAt; after that SetGoal lays the corridor, NextCorner
 * tells where to head, and MoveTo drags the near end along with the walker. Searches share the
 * mesh's one dtNavMeshQuery, which keeps its search nodes as working memory, so two of them must
 * not run on the same mesh at once, although the methods are const.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace Velk {

namespace {

constexpr int MaxSearchNodes = 4096;
constexpr int MaxPathPolygons = 512;
constexpr float HeightTolerance = 3;
constexpr float PlacementReach = 4;
// Looked through in turn for a goal off the mesh; the nearer a search, the cheaper.
constexpr std::array GoalReaches{1.0f, 6.0f, 100.0f};
constexpr float UnnoticedGoalShift = 0.05f;
// A goal that has drifted this far may well be reached sooner round the other side of an obstacle.
constexpr float GoalDriftBeforeSearch = 1.5f;
// Someone leaning on a wall is a little off the mesh; a goal missed by more has gone behind the wall.
constexpr float WidestGoalMiss = 0.4f;

// A default filter lets a polygon through only if it has some flag set, so it relies on the flag
// that ToNavMesh gives to every polygon.
const dtQueryFilter AnyPolygon;

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flattened(a - b)); }

} // namespace

// Takes over the mesh. The query points into it and is declared after it, so that it is destroyed
// first.
NavMesh::NavMesh(dtNavMesh* mesh) : _mesh(mesh, dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    _query->init(mesh, MaxSearchNodes);
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance) const
{
    const std::optional<Place> place = Locate(position, maxDistance);
    return place ? std::optional(place->Position) : std::nullopt;
}

bool NavMesh::Connects(Vec3 from, Vec3 to) const
{
    constexpr float Tolerance = 0.5f;
    const std::optional<Place> start = Locate(from, Tolerance);
    const std::optional<Place> goal = Locate(to, Tolerance);
    // Search never returns an empty list, and ends in some other polygon when the goal is out of
    // reach, so its last polygon settles the question.
    return start && goal && Search(*start, *goal).back() == goal->Polygon;
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 position, float maxDistance) const
{
    const Vec3 reach(maxDistance, HeightTolerance, maxDistance);
    Place place;
    _query->findNearestPoly(glm::value_ptr(position), glm::value_ptr(reach), &AnyPolygon, &place.Polygon,
                            glm::value_ptr(place.Position));
    // The corners of the search box lie farther off than maxDistance: with 1, a point 0.9 away on
    // both axes is in the box but 1.27 away.
    if (place.Polygon == 0 || FlatDistance(place.Position, position) > maxDistance)
        return std::nullopt;
    return place;
}

std::vector<unsigned> NavMesh::Search(const Place& from, const Place& to) const
{
    std::array<dtPolyRef, MaxPathPolygons> polygons;
    int count = 0;
    // One short of a corridor's room, which must keep a spare place.
    _query->findPath(from.Polygon, to.Polygon, glm::value_ptr(from.Position), glm::value_ptr(to.Position), &AnyPolygon,
                     polygons.data(), &count, MaxPathPolygons - 1);
    if (count == 0)
        return {from.Polygon};
    return {polygons.begin(), polygons.begin() + count};
}

NavPath::NavPath(std::shared_ptr<const NavMesh> mesh)
    : _mesh(std::move(mesh)), _corridor(std::make_unique<dtPathCorridor>())
{
    _corridor->init(MaxPathPolygons);
}

// Defined here because the header only declares dtPathCorridor, and unique_ptr needs the whole
// type to delete it.
NavPath::~NavPath() = default;

bool NavPath::PlaceAt(Vec3 position)
{
    const auto place = _mesh->Locate(position, PlacementReach);
    if (!place)
        return false;
    _corridor->reset(place->Polygon, glm::value_ptr(place->Position));
    _wantedGoal.reset();
    return true;
}

void NavPath::SetGoal(Vec3 goal)
{
    // Measured from the goal last accepted, so small shifts add up: of steps of 0.02 the third, at
    // 0.06, gets through.
    if (_wantedGoal && FlatDistance(goal, *_wantedGoal) < UnnoticedGoalShift)
        return;
    // The first goal after PlaceAt always leads to a search, which sets _searchedGoal before
    // anything reads it.
    const bool hasOnlyDrifted = _wantedGoal && FlatDistance(goal, _searchedGoal) < GoalDriftBeforeSearch;
    _wantedGoal = goal;
    if (hasOnlyDrifted) {
        _corridor->moveTargetPosition(glm::value_ptr(goal), _mesh->_query.get(), &AnyPolygon);
        if (FlatDistance(Goal(), goal) < WidestGoalMiss)
            return;
    }

    _searchedGoal = goal;
    const NavMesh::Place here{_corridor->getFirstPoly(), Position()};
    std::optional<NavMesh::Place> there;
    for (std::size_t attempt = 0; !there && attempt < GoalReaches.size(); ++attempt)
        there = _mesh->Locate({goal.x, here.Position.y, goal.z}, GoalReaches[attempt]);

    const std::vector<unsigned> polygons = _mesh->Search(here, there.value_or(here));
    Vec3 end = here.Position;
    // If the way ends short of the goal, the end is drawn back into the last polygon reached. With
    // no mesh near the goal the walker's own place serves for it, and the walker stays.
    _mesh->_query->closestPointOnPoly(polygons.back(), glm::value_ptr(there.value_or(here).Position),
                                      glm::value_ptr(end), nullptr);
    _corridor->setCorridor(glm::value_ptr(end), polygons.data(), static_cast<int>(polygons.size()));
}

void NavPath::MoveTo(Vec3 position)
{
    _corridor->movePosition(glm::value_ptr(position), _mesh->_query.get(), &AnyPolygon);
}

Vec3 NavPath::Position() const { return glm::make_vec3(_corridor->getPos()); }

Vec3 NavPath::Goal() const { return glm::make_vec3(_corridor->getTarget()); }

Vec3 NavPath::NextCorner() const
{
    // The walker's own place comes first and is dropped, as is a corner that it stands on.
    constexpr int Looked = 3;
    std::array<Vec3, Looked> corners;
    std::array<unsigned char, Looked> flags;
    std::array<dtPolyRef, Looked> polygons;
    const int count = _corridor->findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(), Looked,
                                             _mesh->_query.get(), &AnyPolygon);
    return count > 0 ? corners[0] : Goal();
}

} // namespace Velk
