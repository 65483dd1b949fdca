/*
 * Fills the bag's grid with a cell for each stack, piece of equipment and free slot, then filters
 * it by tab and sorts it. Enter builds the cells for all tabs at once; ChangeInventoryTab
 * afterwards only shows or hides them and has them sorted again. The chosen order lives in
 * _currSortType, so it outlasts a change of tab and a new Enter.
 */
#include "roster/inventory/ItemPanel.h"

#include "data/Models.h"
#include "data/Util.h"
#include "roster/boxes/Messages.h"
#include "roster/details/Messages.h"
#include "roster/inventory/Messages.h"

namespace Velk::Mobile::Inventory {

VELK_COMPONENT(InventoryView);
VELK_COMPONENT(ItemPanel);

void ItemPanel::Load()
{
    using enum eInventoryType;
    for (const eInventoryType tab : {All, Weapon, Armor, Accessories}) {
        TabToggle(tab).Changed.Add(this, [this, tab](bool isOn) {
            // Switching tabs also reports the toggle that goes off; only the one going on should
            // filter the cells.
            if (isOn)
                ChangeInventoryTab(tab);
        });
    }
    _addSlotBtn->Clicked.Add(this, [] { Message::Send(ClickBtnInventoryAddSlotMsg{}); });
    // The position in this list is cast to eSortType below, so its order must match the enum's
    // values.
    _sortInventoryItemDropdown->SetOptions({Util::GetLocalizingText("sort_latest"),
                                            Util::GetLocalizingText("sort_rank"),
                                            Util::GetLocalizingText("sort_kind")});
    _sortInventoryItemDropdown->Changed.Add(this, [this](int option) {
        _currSortType = static_cast<eSortType>(option);
        InventorySorting(_currSortType);
    });
}

void ItemPanel::Enter(eInventoryType tab)
{
    const UserInventoryData& bag = Models::User().UserInventory();
    Exit();
    for (const auto& [code, stack] : bag.GeneralItems)
        GetInventoryItemSlot().EnterGeneral(stack, false, &OnClickGeneralItemSlot);
    for (const EquipItemMap* pieces : {&bag.WeaponItems, &bag.ArmorItems}) {
        for (const auto& [guid, piece] : *pieces)
            GetInventoryItemSlot().EnterEquip(piece, false, &OpenItemDetails);
    }
    // The first argument is the lock that CharacterPanel sets for its sockets; in the bag it is
    // always off.
    for (const auto& [guid, piece] : bag.AccessoriesItems)
        GetInventoryItemSlot().EnterAccessoriesEquip(false, piece, false, &OpenItemDetails);
    // These cells get Init and no content. A capacity of 0 or less adds none.
    for (int free = Models::User().GetInventoryCapacity(); free > 0; --free)
        GetInventoryItemSlot();

    // Toggle and dropdown are set silently, as the call below does the filtering and sorting once.
    TabToggle(tab).SetOnSilently(true);
    _sortInventoryItemDropdown->SetValueSilently(ToInt(_currSortType));
    ChangeInventoryTab(tab);
}

void ItemPanel::OnClickGeneralItemSlot(GeneralItemPtr stack)
{
    Message::Send(ClickSlotGeneralItemMsg{.GeneralItemData = std::move(stack)});
}

void ItemPanel::Exit()
{
    for (ItemSlot* cell : _itemSlotList)
        cell->Exit();
}

void ItemPanel::ChangeInventoryTab(eInventoryType tab)
{
    const bool isAll = tab == eInventoryType::All;
    bool isAnyShown = false;
    for (ItemSlot* cell : _itemSlotList) {
        // Cells of type Max stay hidden even under All.
        const bool isShown = isAll ? cell->InventoryType() != eInventoryType::Max : cell->InventoryType() == tab;
        cell->SetActive(isShown);
        isAnyShown |= isShown;
    }
    _addSlotBtn->SetActive(isAll);
    _empty->SetActive(!isAnyShown);
    // Movement is stopped first, or a scroll still under way could carry the list off its start
    // again.
    _tabScrollRect->StopMovement();
    _tabScrollRect->SetPosition(0);
    InventorySorting(_currSortType);
}

// Stacks come first, newest first whatever the choice; free slots stay behind the equipment.
void ItemPanel::InventorySorting(eSortType sortType)
{
    std::vector<ItemSlot*> stacks;
    std::vector<ItemSlot*> equipment;
    for (ItemSlot* cell : _itemSlotList) {
        // A free slot has neither kind of data and so goes into neither list.
        if (cell->GeneralItemData())
            stacks.push_back(cell);
        else if (cell->EquipItemData())
            equipment.push_back(cell);
    }
    SortSlots(std::move(equipment), sortType);
    SortSlots(std::move(stacks), eSortType::DateTime);
    // Sorting rearranges the cells, so the button is put back at the end each time.
    _addSlotBtn->GetNode().MoveToLastSibling();
}

ItemSlot& ItemPanel::GetInventoryItemSlot()
{
    ItemSlot& cell = _itemSlotList.Take(_inventoryView->MainContent());
    cell.Init();
    return cell;
}

Toggle& ItemPanel::TabToggle(eInventoryType tab) const
{
    switch (tab) {
    case eInventoryType::Weapon: return *_weaponItemTabTg;
    case eInventoryType::Armor: return *_armorItemTabTg;
    case eInventoryType::Accessories: return *_accessoriesItemTabTg;
    // All, and any value without a toggle of its own, ends up here.
    default: return *_allItemTabTg;
    }
}

} // namespace Velk::Mobile::Inventory
