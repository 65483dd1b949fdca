#include "roster/cells/SlotSorting.h"

namespace Velk::Mobile {

namespace {

bool Precedes(const ItemSlot& a, const ItemSlot& b, eSortType sortType)
{
    if (sortType == eSortType::DateTime)
        return a.DateTime() > b.DateTime();
    const auto kindOf = [](const ItemSlot& slot) { return std::pair(slot.InventoryType(), slot.KindNum()); };
    if (sortType == eSortType::Kind && kindOf(a) != kindOf(b))
        return kindOf(a) < kindOf(b);
    return std::pair(a.Rank(), a.SetCode()) > std::pair(b.Rank(), b.SetCode());
}

} // namespace

void SortSlots(std::vector<ItemSlot*> slots, eSortType sortType)
{
    std::ranges::stable_sort(slots,
                             [sortType](const ItemSlot* a, const ItemSlot* b) { return Precedes(*a, *b, sortType); });
    for (int index = 0; ItemSlot * slot : slots)
        slot->GetNode().SetSiblingIndex(index++);
}

} // namespace Velk::Mobile
