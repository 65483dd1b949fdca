/*
 * Carries newly listed pieces and stacks, kept apart by type; both lists start empty.
 */
#pragma once

#include "core/BaseMessage.h"
#include "data/items/ItemData.h"

namespace Velk::Mobile {

struct InitGetItemListPopupMsg : BaseMessage {
    std::vector<EquipItemPtr> EquipItemList;
    std::vector<GeneralItemPtr> GeneralItemList;
};

} // namespace Velk::Mobile
