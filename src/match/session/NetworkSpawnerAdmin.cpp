/*
 * Takes the spawn points from the message that a map is complete, answers queries for positions
 * from them, and on the master spawns a pickup at each point that is not a player's. The pickups
 * are remembered, so that despawning this object despawns them too. Positions can be asked for
 * only once the map's message has come.
 */
#include "match/session/NetworkSpawnerAdmin.h"

#include "combat/pickups/NetworkBuff.h"
#include "combat/pickups/NetworkWealthBox.h"
#include "engine/scene/Engine.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Mobile {
namespace {

// Depends on the order of the enum: the pad types must stay in one run from Heal to Buff_Random,
// with no box type between them.
bool IsPad(eTileSpawnType type) { return type >= eTileSpawnType::Heal && type <= eTileSpawnType::Buff_Random; }

} // namespace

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
    // The bound is one past the last ID: five points give Range(1, 6), so that ID 5 can come up
    // too.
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

void NetworkSpawnerAdmin::OnCreateMapComplete(const CreateMapCompleteMsg& msg)
{
    // Stored before the master check, since the other devices need the points to place their own
    // characters.
    _spawnDatas = msg.SpawnDatas;
    if (!NimbraLauncher::IsMaster())
        return;
    for (const auto& [type, points] : _spawnDatas)
        if (type != eTileSpawnType::Player)
            for (const Ref<Spawner>& point : points)
                IsPad(type) ? SpawnPad(type, point->Pos()) : SpawnBox(type, point->Pos());
}

void NetworkSpawnerAdmin::SpawnBox(eTileSpawnType type, Vec3 position)
{
    const std::string path = fmt::format("Prefabs/Network/Boxes/{}", type);
    _objList.emplace_back(Runner().Spawn<NetworkWealthBox>(path, {.Position = position}, [type](NetworkWealthBox& box) {
        box.TileSpawnTypeIndex = ToInt(type);
        box.IsLife = true;
    }));
}

void NetworkSpawnerAdmin::SpawnPad(eTileSpawnType type, Vec3 position)
{
    _objList.emplace_back(
        Runner().Spawn<NetworkBuff>("Prefabs/Network/NetworkBuff", {.Position = position}, [type](NetworkBuff& pad) {
            pad.TileSpawnTypeIndex = ToInt(type);
            pad.BuffIDIndex = ToInt(ChooseBuff(type));
        }));
}

} // namespace Velk::Mobile
