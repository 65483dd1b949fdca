#include "match/session/NetworkSpawnerAdmin.h"

#include "engine/scene/Engine.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Mobile {

VELK_COMPONENT(NetworkSpawnerAdmin);

Vec3 NetworkSpawnerAdmin::GetPos(eTileSpawnType type, int id) const
{
    const std::vector<Ref<Spawner>>& points = _spawnDatas.At(type);
    for (const Ref<Spawner>& point : points)
        if (point->ID == id)
            return point->Pos();
    Log::Error("{} / {} : {}", type, id, "the map has no such point");
    return points.front()->Pos();
}

Vec3 NetworkSpawnerAdmin::GetRandomPos(eTileSpawnType type) const
{
    return GetPos(type, Engine::GetRandom().Range(1, static_cast<int>(_spawnDatas.At(type).size()) + 1));
}

void NetworkSpawnerAdmin::Spawned() { _subscriptions.Add(this, &NetworkSpawnerAdmin::OnCreateMapComplete); }

// While the master is leaving, these despawns stay on its own device and the others keep the pickups.
void NetworkSpawnerAdmin::Despawned()
{
    _spawnDatas.Clear();
    for (const Ref<Online::NetComponent>& pickup : std::exchange(_objList, {}))
        if (pickup)
            pickup->Despawn();
    _subscriptions.Clear();
}

void NetworkSpawnerAdmin::OnCreateMapComplete(const CreateMapCompleteMsg& msg) { _spawnDatas = msg.SpawnDatas; }

} // namespace Velk::Mobile
