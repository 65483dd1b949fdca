#include "roster/cells/SlotSorting.h"

namespace Velk::Mobile {

bool Sort_DateTime(const ItemSlot& a, const ItemSlot& b)
{
    // Items made by one action (the starter's boxes) share their moment here, but the store tells them apart by a
    // millisecond. Whole seconds and then the key give them one order from launch to launch.
    const auto secondOf = [](const ItemSlot& slot) { return slot.DateTime().UnixMilliseconds() / 1000; };
    if (secondOf(a) != secondOf(b))
        return secondOf(a) > secondOf(b);
    return a.Key() < b.Key();
}

bool Sort_Rank(const ItemSlot& a, const ItemSlot& b)
{
    return std::pair(a.Rank(), a.SetCode()) > std::pair(b.Rank(), b.SetCode());
}

bool Sort_Kind(const ItemSlot& a, const ItemSlot& b)
{
    const auto kindOf = [](const ItemSlot& slot) { return std::pair(slot.InventoryType(), slot.KindNum()); };
    if (kindOf(a) != kindOf(b))
        return kindOf(a) < kindOf(b);
    return Sort_Rank(a, b);
}

void SortSlots(std::vector<ItemSlot*> slots, eSortType sortType)
{
    const auto precedes = sortType == eSortType::Rank   ? &Sort_Rank
                          : sortType == eSortType::Kind ? &Sort_Kind
                                                        : &Sort_DateTime;
    std::ranges::stable_sort(slots, [precedes](const ItemSlot* a, const ItemSlot* b) { return precedes(*a, *b); });
    for (int index = 0; ItemSlot * slot : slots)
        slot->GetNode().SetSiblingIndex(index++);
}

} // namespace Velk::Mobile
