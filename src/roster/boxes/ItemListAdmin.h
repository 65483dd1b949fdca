#pragma once

#include "core/widgets/RowPool.h"
#include "roster/cells/ItemSlot.h"

// The cells of a list of new items, which it keeps as its children. A tap on equipment opens its details.
class ItemListAdmin final : public Component {
public:
    void Init(const std::vector<EquipItemPtr>& items);
    void Init(const std::vector<GeneralItemPtr>& stacks);
    void UpdateEquipItemData(const EquipItemPtr& item, bool isWear);
    void Exit();

private:
    // cellTemplate="path" lays the list out in cells of another look.
    void Configure(Fields& fields) override;
    ItemSlot& GetItemSlot();

    RowPool<ItemSlot> _itemslotList{ItemSlot::Path};
};
