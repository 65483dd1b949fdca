#pragma once

#include "base/Enum.h"
#include "core/BaseMessage.h"
#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace Velk::Mobile {

VELK_ENUM(eCharSlotType, Head, Body, Weapon, Glove, Shose, Ring, Earring, Necklace);

} // namespace Velk::Mobile

struct SetEquipmentSlotMsg : BaseMessage {};

// Marks a cell as one of a hero's sockets: slotType="Head".
class EquipmentSlot final : public Component {
public:
    eCharSlotType SlotType = eCharSlotType::Head;

private:
    void Configure(Fields& fields) override;
};
