#pragma once

#include "base/Result.h"
#include "engine/physics/Volume.h"

#include <memory>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtPathCorridor;

namespace Velk {

// Where on level ground a walker of a given size can go.
class NavMesh {
public:
    struct Walker {
        float Radius = 0.5f;
        float Height = 1.8f;
    };

    // The tops of the floors are walked on; whatever stands on them or hangs low over them is walked around.
    static Result<std::shared_ptr<const NavMesh>> Bake(std::span<const Volume> floors,
                                                       std::span<const Volume> obstacles, Walker walker);

    explicit NavMesh(dtNavMesh* mesh);
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance) const;
    // True when both points are within half a unit of the mesh and a way leads from one to the other.
    bool Connects(Vec3 from, Vec3 to) const;

private:
    friend class NavPath;

    struct Place {
        unsigned Polygon = 0;
        Vec3 Position;
    };

    std::optional<Place> Locate(Vec3 position, float maxDistance) const;
    // The polygons that lead to the goal, or as close to it as one can get.
    std::vector<unsigned> Search(const Place& from, const Place& to) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

// One walker's place on a mesh and its way to a goal, which is mended rather than searched again as both move.
class NavPath {
public:
    explicit NavPath(std::shared_ptr<const NavMesh> mesh);
    ~NavPath();

    const NavMesh* Mesh() const { return _mesh.get(); }

    // Forgets the goal. False when there is no mesh nearby.
    bool PlaceAt(Vec3 position);
    // A goal that cannot be reached is replaced by the nearest point that can.
    void SetGoal(Vec3 goal);
    // Slides along the mesh's edges.
    void MoveTo(Vec3 position);

    Vec3 Position() const;
    Vec3 Goal() const;
    Vec3 NextCorner() const;

private:
    std::shared_ptr<const NavMesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    std::optional<Vec3> _wantedGoal;
    Vec3 _searchedGoal;
};

} // namespace Velk
