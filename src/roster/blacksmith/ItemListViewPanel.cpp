/*
 * Fills one list of slots with either the crafting materials or the equipment in the bag, then
 * sorts it. Each entry first clears the slots that are shown, takes new ones from the pool and
 * records them in a shared list, which sorting, the empty notice and the next clearing all use. A
 * click on a piece of equipment marks its slot and announces the piece by message.
 */
#include "roster/blacksmith/ItemListViewPanel.h"

#include "core/Message.h"
#include "data/Models.h"
#include "data/items/BlackSmithDataModel.h"

VELK_COMPONENT(ItemListViewPanel);

void ItemListViewPanel::Load(Callback<eToggleCategory> onTab)
{
    const auto report = [&onTab](eToggleCategory category) {
        // A toggle also reports being switched off, and only the one switched on may open a tab.
        // The callback is copied, since the reference to it ends with Load.
        return [onTab, category](bool isOn) {
            if (isOn)
                onTab(category);
        };
    };
    _craftingToggle->Changed.Add(this, report(eToggleCategory::Crafting));
    _sodToggle->Changed.Add(this, report(eToggleCategory::SellOrDismantle));
    _sortDropdown->Changed.Add(this, [this](int option) {
        _currSortType = static_cast<eSortType>(option);
        InventorySorting();
    });
}

void ItemListViewPanel::Enter(eToggleCategory category)
{
    // Slots from the previous tab must go first, or both sets would appear together.
    Exit();
    if (category == eToggleCategory::Crafting)
        EnterCrafting();
    else if (category == eToggleCategory::SellOrDismantle)
        EnterSellOrDismantle();
    InventorySorting();
    // Checked after filling, since only then is it known whether the tab has anything to show.
    _empty->SetActive(_shownSlots.empty());
    _scrollRect->SetPosition(0);
}

void ItemListViewPanel::Exit()
{
    // The member is emptied before the slots exit, so a second Exit finds nothing to do.
    for (ItemSlot* slot : std::exchange(_shownSlots, {}))
        slot->Exit();
}

void ItemListViewPanel::SetToggleIsOnNoCallback(eToggleCategory category)
{
    (category == eToggleCategory::SellOrDismantle ? _sodToggle : _craftingToggle)->SetOnSilently(true);
}

void ItemListViewPanel::EnterCrafting()
{
    using namespace Constants;
    for (const int code : {RING_BLUEPRINT, EARRING_BLUEPRINT, NECKLACE_BLUEPRINT, ACCESSORIES_INGREDIENT, ABRASIVE}) {
        // A material without a stack in the inventory gets no slot, rather than one with a zero.
        if (const GeneralItemPtr stack = Models::User().GetGeneralItem(code))
            SetCraftingItem(stack);
    }
}

// The materials are only shown.
void ItemListViewPanel::SetCraftingItem(const GeneralItemPtr& stack)
{
    GetItemSlot().EnterGeneral(stack, false, nullptr);
}

void ItemListViewPanel::EnterSellOrDismantle()
{
    const UserInventoryData& bag = Models::User().UserInventory();
    for (const EquipItemMap* pieces : {&bag.WeaponItems, &bag.ArmorItems, &bag.AccessoriesItems}) {
        for (const auto& [guid, piece] : *pieces)
            SetEquipItem(piece);
    }
}

void ItemListViewPanel::SetEquipItem(const EquipItemPtr& piece)
{
    ItemSlot& slot = GetItemSlot();
    // The handler keeps a reference to its slot, so slots from the pool must stay at the same
    // address while they can be clicked.
    const auto tick = [&slot](const EquipItemPtr& ticked, bool) {
        slot.SetActiveCheckMark();
        Message::Send(ClickEquipItemSlotMsg{.EquipItemData = ticked});
    };
    if (piece->Categroy == eItemCategory::Accessories)
        slot.EnterAccessoriesEquip(false, piece, false, tick);
    else
        slot.EnterEquip(piece, false, tick);

    // After a rebuild the selected piece is marked again and its message is sent again, so the
    // workbench can show it. The match is by pointer, not by GUID.
    if (piece == DataModelManager::Require<BlackSmithDataModel>().SelectItemData)
        tick(piece, false);
}

ItemSlot& ItemListViewPanel::GetItemSlot()
{
    ItemSlot& slot = _itemslotList.Take(*_content);
    slot.Init();
    // Each slot taken must be recorded here, or it would be neither sorted nor cleared.
    _shownSlots.push_back(&slot);
    return slot;
}

void ItemListViewPanel::InventorySorting() { SortSlots(_shownSlots, _currSortType); }
