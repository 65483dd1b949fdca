/*
 * Shows new items in pooled cells: each Init first exits the cells of the previous list, then
 * takes one cell per item and enters it according to its category. Stacks get no tap handler.
 */
#include "roster/boxes/ItemListAdmin.h"

#include "engine/scene/Fields.h"
#include "roster/details/Messages.h"

VELK_COMPONENT(ItemListAdmin);

void ItemListAdmin::Configure(Fields& fields)
{
    if (const std::string cell = fields.Get("cellTemplate", std::string()); !cell.empty())
        _itemslotList = RowPool<ItemSlot>(cell);
}

void ItemListAdmin::Init(const std::vector<EquipItemPtr>& items)
{
    // Without this, cells from a longer earlier list could stay on show beside a shorter new one.
    Exit();
    for (const EquipItemPtr& item : items) {
        if (item->Categroy == eItemCategory::Accessories)
            GetItemSlot().EnterAccessoriesEquip(false, item, false, &OpenItemDetails);
        else
            GetItemSlot().EnterEquip(item, false, &OpenItemDetails);
    }
}

void ItemListAdmin::Init(const std::vector<GeneralItemPtr>& stacks)
{
    Exit();
    for (const GeneralItemPtr& stack : stacks)
        GetItemSlot().EnterGeneral(stack, false, nullptr);
}

void ItemListAdmin::UpdateEquipItemData(const EquipItemPtr& item, bool isWear)
{
    for (ItemSlot* cell : _itemslotList) {
        // Changes only the flag that the cell hands to its tap handler; nothing is redrawn.
        if (cell->EquipItemData() == item)
            cell->SetEquipItemWear(isWear);
    }
}

void ItemListAdmin::Exit()
{
    for (ItemSlot* cell : _itemslotList)
        cell->Exit();
}

ItemSlot& ItemListAdmin::GetItemSlot()
{
    ItemSlot& cell = _itemslotList.Take(GetNode());
    // Must precede the Enter call, since it clears what the cell held before and attaches the
    // click.
    cell.Init();
    return cell;
}
