#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Velk {

// Bakes the mesh that all agents walk on from the solid colliders, without a body, at and under its node. Those on the
// layer Ground are the floor and all others are in the way.
class NavSurface final : public Component {
public:
    // Replaces whichever mesh was in use.
    Status Bake();
    void Clear();

    // Null until it is baked.
    const NavMesh* Mesh() const { return _mesh.get(); }

private:
    void Configure(Fields& fields) override;
    void OnDestroy() override { Clear(); }

    NavMesh::Walker _walker;
    std::shared_ptr<const NavMesh> _mesh;
};

} // namespace Velk
