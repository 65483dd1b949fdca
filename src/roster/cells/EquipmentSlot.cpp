/*
 * Reads which socket the cell stands for; the field is required.
 */
#include "roster/cells/EquipmentSlot.h"

#include "engine/scene/Fields.h"

VELK_COMPONENT(EquipmentSlot);

void EquipmentSlot::Configure(Fields& fields) { SlotType = fields.Require<eCharSlotType>("slotType"); }
