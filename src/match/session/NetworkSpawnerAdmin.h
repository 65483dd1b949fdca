#pragma once

#include "core/Subscriptions.h"
#include "match/map/Messages.h"
#include "online/session/NetComponent.h"

namespace Velk::Mobile {

// Knows the map's spawn points on every device, and on the master fills them with boxes and pads.
class NetworkSpawnerAdmin final : public Online::NetComponent {
public:
    // A point that is missing is logged, and the first of its kind stands in.
    Vec3 GetPos(eTileSpawnType type, int id) const;
    // Among points that are numbered from 1.
    Vec3 GetRandomPos(eTileSpawnType type) const;

private:
    void Spawned() override;
    void Despawned() override;

    void OnCreateMapComplete(const CreateMapCompleteMsg& msg);
    void SpawnBox(eTileSpawnType type, Vec3 position);
    void SpawnPad(eTileSpawnType type, Vec3 position);

    SpawnPoints _spawnDatas;
    std::vector<Ref<Online::NetComponent>> _objList;
    Subscriptions _subscriptions;
};

} // namespace Velk::Mobile
