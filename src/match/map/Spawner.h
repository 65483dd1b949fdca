#pragma once

#include "base/OrderedMap.h"
#include "core/Namespaces.h"
#include "engine/scene/Node.h"

namespace Velk::Mobile {

VELK_ENUM(eTileSpawnType, None, Player, Lv1GoldBox, Lv1DiaBox, Lv2GoldBox, Lv2DiaBox, Lv3GoldBox, Lv3DiaBox,
          NormalEquip, HighclassEquip, CraftingBox, Heal, Buff_Atk, Buff_AtkSpd, Buff_MoveSpd, Buff_Random,
          HighclassWeapon, HighclassArmor);
VELK_ENUM(eBuffID, Atk, AtkSpd, MoveSpd, Heal);

// Marks where on a map a character, a box or a pad appears: <Spawner type="Player" id="3" position="4 0 -9"/>
class Spawner final : public Component {
public:
    eTileSpawnType SpawnType() const { return _spawnType; }
    Vec3 Pos() const { return GetNode().Position(); }

    int ID = 0;

private:
    void Configure(Fields& fields) override;

    eTileSpawnType _spawnType = eTileSpawnType::None;
};

using SpawnPoints = OrderedMap<eTileSpawnType, std::vector<Ref<Spawner>>>;

} // namespace Velk::Mobile
