#pragma once

#include "data/ADataModel.h"
#include "data/items/ItemData.h"

// The piece that the player took from its details popup to the blacksmith.
class BlackSmithDataModel final : public ADataModel {
public:
    void Unselect() { SelectItemData.reset(); }

    EquipItemPtr SelectItemData;
};
