#pragma once

#include "roster/cells/ItemSlot.h"

namespace Velk::Mobile {

VELK_ENUM(eSortType, DateTime, Rank, Kind);

// Newest first.
bool Sort_DateTime(const ItemSlot& a, const ItemSlot& b);
// Highest rank first, then the highest set.
bool Sort_Rank(const ItemSlot& a, const ItemSlot& b);
// By type and kind, then as by rank.
bool Sort_Kind(const ItemSlot& a, const ItemSlot& b);

// Puts sibling cells in that order at the front of their parent. Equal cells keep the order in which they are given.
void SortSlots(std::vector<ItemSlot*> slots, eSortType sortType);

} // namespace Velk::Mobile
