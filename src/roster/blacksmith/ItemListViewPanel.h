/*
 * Declares the list panel below the blacksmith's workbench. Load connects the controls and belongs
 * before the first Enter; Enter then rebuilds the list for a tab, and Exit clears it.
 */
#pragma once

#include "core/widgets/RowPool.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "roster/blacksmith/Messages.h"
#include "roster/cells/SlotSorting.h"

// The blacksmith's two tabs and the sortable list they share: materials for crafting, spare equipment for selling.
class ItemListViewPanel final : public WidgetPart {
public:
    void Load(Callback<eToggleCategory> onTab);
    void Enter(eToggleCategory category);
    void Exit();
    // Moves the toggle without reporting it, for a caller that opens the tab itself.
    void SetToggleIsOnNoCallback(eToggleCategory category);

private:
    void EnterCrafting();
    void EnterSellOrDismantle();
    void SetCraftingItem(const GeneralItemPtr& stack);
    void SetEquipItem(const EquipItemPtr& piece);
    ItemSlot& GetItemSlot();
    void InventorySorting();

    Bound<ScrollView> _scrollRect{this, "_scrollRect"};
    Bound<Node> _content{this, "_content"};
    Bound<Node> _empty{this, "_empty"};
    Bound<Toggle> _craftingToggle{this, "_craftingToggle"};
    Bound<Toggle> _sodToggle{this, "_sodToggle"};
    Bound<Dropdown> _sortDropdown{this};
    RowPool<ItemSlot> _itemslotList{ItemSlot::Path};
    // The slots now in the list, in the order that sorting acts on. The pointers refer to slots
    // taken from the pool.
    std::vector<ItemSlot*> _shownSlots;
    // Outlives a change of tab, so both tabs keep the order last chosen.
    eSortType _currSortType = eSortType::DateTime;
};
