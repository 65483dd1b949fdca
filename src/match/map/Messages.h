/*
 * The messages that ask for a map to be created, deleted or baked, and the answers, of which
 * creation brings the spawn points.
 */
#pragma once

#include "core/BaseMessage.h"
#include "match/map/Spawner.h"

namespace Velk::Mobile {

struct CreateMapRequestMsg : BaseMessage {
    std::string MapPath;
};

struct CreateMapCompleteMsg : BaseMessage {
    SpawnPoints SpawnDatas;
};

struct DeleteMapRequestMsg : BaseMessage {};
struct DeleteMapCompleteMsg : BaseMessage {};
struct BakeMapNavMeshMsg : BaseMessage {};

struct SpawnedWealthBoxMsg : BaseMessage {
    Ref<Component> Box;
};

} // namespace Velk::Mobile
