#pragma once

#include "roster/cells/ItemSlot.h"

namespace Velk::Mobile {

VELK_ENUM(eSortType, DateTime, Rank, Kind);

// Puts sibling cells in that order at the front of their parent. Equal cells keep the order in which they are given.
void SortSlots(std::vector<ItemSlot*> slots, eSortType sortType);

} // namespace Velk::Mobile
