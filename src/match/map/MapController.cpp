/*
 * Keeps at most one map in the scene and answers the messages that create, delete or bake it. A
 * create request removes the standing map and starts an asynchronous load, whose answer is placed
 * only while its request number is still the latest. Placing sets the theme in the game data and
 * sends the spawn points, grouped by type, with the completion message.
 */
#include "match/map/MapController.h"

#include "core/registries/ResourcesManager.h"
#include "data/DataModelManager.h"
#include "data/EnumExtention.h"
#include "data/player/GameDataModel.h"
#include "engine/navigation/NavSurface.h"

VELK_COMPONENT(MapController);

// "Map/Ice/Ice_2" names its theme in the folder, "Map/Team/Jungle_Team_2_1" at the start of the file name.
eMapThema MapController::ThemaOf(std::string_view mapPath)
{
    std::vector<std::string_view> names = Split(mapPath, '/');
    // A path with fewer than three parts is padded with empty names, so the indexing below stays
    // in range.
    names.resize(3);
    const bool isInSharedFolder = names[1] == "Team" || names[1] == "Survival";
    return EnumExtention::Parse<eMapThema>(isInSharedFolder ? Split(names[2], '_').front() : names[1]);
}

void MapController::AddMessage()
{
    Listen(&MapController::OnCreateMapRequest, &MapController::OnDeleteMapRequest, &MapController::OnBakeMapNavMesh,
           &MapController::OnSpanwedWealthBox);
}

void MapController::OnCreateMapRequest(const CreateMapRequestMsg& msg)
{
    RemoveMap();
    const auto onLoaded = [this, path = msg.MapPath,
                           number = ++_requestNumber](const std::shared_ptr<Template>& source) {
        if (number == _requestNumber)
            Place(path, *source);
        else
            ResourcesManager::Unload(path);
    };
    ResourcesManager::LoadAsync<Template>(msg.MapPath, Guard(onLoaded));
}

void MapController::OnDeleteMapRequest(const DeleteMapRequestMsg&)
{
    // Raised even when no map stands, so that a map still loading is unloaded when it arrives
    // instead of being placed.
    ++_requestNumber;
    if (_currentMapPath.empty())
        return;
    RemoveMap();
    Message::Send(DeleteMapCompleteMsg{});
}

void MapController::OnBakeMapNavMesh(const BakeMapNavMeshMsg&)
{
    if (const Status baked = _surface->Bake(); !baked)
        Log::Error("{}: {}", _currentMapPath, baked.Reason());
}

void MapController::Place(const std::string& path, const Template& source)
{
    _currentMapPath = path;
    _currentMap = source.Instantiate(GetNode());
    DataModelManager::Require<GameDataModel>().CurrentMapThema = ThemaOf(path);

    SpawnPoints points;
    for (Spawner* spawner : _currentMap->FindAllInTree<Spawner>())
        if (spawner->SpawnType() != eTileSpawnType::None)
            points[spawner->SpawnType()].emplace_back(spawner);
    Message::Send(CreateMapCompleteMsg{.SpawnDatas = std::move(points)});
}

void MapController::RemoveMap()
{
    if (!_currentMap)
        return;
    // Emptying the path here is what tells OnDeleteMapRequest that there is no map to remove.
    ResourcesManager::Unload(std::exchange(_currentMapPath, {}));
    _surface->Clear();
    _wealthBoxs.clear();
    _currentMap->Destroy();
}
