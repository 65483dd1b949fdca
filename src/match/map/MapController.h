#pragma once

#include "core/elements/AController.h"
#include "data/Enums.h"
#include "match/map/Messages.h"

namespace Velk {
class NavSurface;
}

// Keeps the one map that is loaded. It belongs to the global scene, so a map can load while the lobby is still shown.
class MapController final : public AController {
public:
    static eMapThema ThemaOf(std::string_view mapPath);

private:
    void AddMessage() override;
    void OnEnter() override {}
    void OnExit() override {}

    void OnCreateMapRequest(const CreateMapRequestMsg& msg);
    void OnDeleteMapRequest(const DeleteMapRequestMsg&);
    void OnBakeMapNavMesh(const BakeMapNavMeshMsg&);
    void OnSpanwedWealthBox(const SpawnedWealthBoxMsg& msg) { _wealthBoxs.push_back(msg.Box); }

    void Place(const std::string& path, const Template& source);
    void RemoveMap();

    std::string _currentMapPath;
    Ref<Node> _currentMap;
    std::vector<Ref<Component>> _wealthBoxs;
    Bound<NavSurface> _surface{this};
    // Tells a map that arrives whether it is still wanted.
    int _requestNumber = 0;
};
