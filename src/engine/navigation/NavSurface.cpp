/*
 * Gathers the colliders of a subtree, bakes them into a mesh and hands it to Navigation, sharing
 * ownership. Clear takes it back only while it is still the one in use, so a surface cannot
 * withdraw another's mesh.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(NavSurface);

Status NavSurface::Bake()
{
    // Comes first, so a failed bake leaves this surface without a mesh rather than with an
    // outdated one.
    Clear();
    std::vector<Volume> floors;
    std::vector<Volume> obstacles;
    for (const Collider* collider : GetNode().FindAllInTree<Collider>()) {
        // A collider with a body may move away, and the mesh would not follow.
        if (collider->IsEnabled() && !collider->IsTrigger() && !collider->Body())
            (collider->GetNode().Layer() == eLayer::Ground ? floors : obstacles).push_back(collider->WorldVolume());
    }

    const auto mesh = NavMesh::Bake(floors, obstacles, _walker);
    if (!mesh)
        return Fail("{} has no navigation mesh: {}", GetNode().FullName(), mesh.Reason());
    Engine::Get<Navigation>()._mesh = _mesh = *mesh;
    return {};
}

void NavSurface::Clear()
{
    if (_mesh && Engine::Get<Navigation>()._mesh == _mesh)
        Engine::Get<Navigation>()._mesh.reset();
    _mesh.reset();
}

void NavSurface::Configure(Fields& fields)
{
    fields.Read("agentRadius", _walker.Radius);
    fields.Read("agentHeight", _walker.Height);
}

} // namespace Velk
