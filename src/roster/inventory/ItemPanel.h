/*
 * Declares the scrolling content of the bag and the bag panel itself. LobbyInventoryUI calls Load
 * when its own load completes, Enter with a tab at each refill and Exit when it leaves.
 */
#pragma once

#include "core/widgets/RowPool.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "roster/cells/SlotSorting.h"

namespace Velk::Mobile::Inventory {

// What scrolls in the bag.
class InventoryView final : public Component {
public:
    Node& MainContent() const { return GetNode(); }
};

// The bag: a cell for each stack, each piece that nobody wears and each free slot, under four tabs.
class ItemPanel final : public Component {
public:
    void Load();
    // Has to cope with being entered again without an Exit in between, because the inventory panel
    // refills on messages while it stays open.
    void Enter(eInventoryType tab);
    void Exit();

private:
    // Static, so the handler works from the tapped stack alone and has no access to the tab or the
    // sort order.
    static void OnClickGeneralItemSlot(GeneralItemPtr stack);
    void ChangeInventoryTab(eInventoryType tab);
    void InventorySorting(eSortType sortType);
    ItemSlot& GetInventoryItemSlot();
    Toggle& TabToggle(eInventoryType tab) const;

    Bound<Toggle> _allItemTabTg{this, "_allItemTabTg"};
    Bound<Toggle> _weaponItemTabTg{this, "_weaponItemTabTg"};
    Bound<Toggle> _armorItemTabTg{this, "_armorItemTabTg"};
    Bound<Toggle> _accessoriesItemTabTg{this, "_accessoriesItemTabTg"};
    Bound<Dropdown> _sortInventoryItemDropdown{this, "_sortInventoryItemDropdown"};
    Bound<ScrollView> _tabScrollRect{this, "_tabScrollRect"};
    Bound<InventoryView> _inventoryView{this, "_inventoryView"};
    Bound<Button> _addSlotBtn{this, "_addSlotBtn"};
    Bound<Node> _empty{this, "_empty"};
    RowPool<ItemSlot> _itemSlotList{ItemSlot::Path};
    // Kept as a member so that the chosen order can outlast a single fill of the cells.
    eSortType _currSortType = eSortType::DateTime;
};

} // namespace Velk::Mobile::Inventory
