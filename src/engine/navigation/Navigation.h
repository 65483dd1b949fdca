#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/scene/System.h"

namespace Velk {

// Holds the mesh in use and walks the agents over it in every fixed step.
class Navigation final : public System {
public:
    eSystemOrder Order() const override { return eSystemOrder::Navigation; }

    // Null until one is baked.
    const std::shared_ptr<const NavMesh>& Mesh() const { return _mesh; }

    void AfterFixedStep() override
    {
        for (NavAgent* agent : _agents)
            agent->FindFooting(_mesh);
        for (NavAgent* agent : _agents)
            agent->Walk(_agents);
    }

private:
    friend class NavAgent;
    friend class NavSurface;

    std::shared_ptr<const NavMesh> _mesh;
    std::vector<NavAgent*> _agents;
};

} // namespace Velk
