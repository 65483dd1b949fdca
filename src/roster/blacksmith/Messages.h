/*
 * Plain messages for the blacksmith's tabs, item selection, selling, dismantling and crafting,
 * whose members start at harmless defaults so that a sender names only what it has. A sale carries
 * the pieces alone, while a dismantling also carries the totals summed by the panel.
 */
#pragma once

#include "core/BaseMessage.h"
#include "data/items/ItemData.h"

namespace Velk::Mobile {

// The blacksmith's tabs.
enum class eToggleCategory { None = -1, Crafting, SellOrDismantle };

struct UpdateLobbyBlacksmithUIMsg : BaseMessage {
    eToggleCategory UpdateCategory = eToggleCategory::None;
};

// A piece was ticked or unticked.
struct ClickEquipItemSlotMsg : BaseMessage {
    EquipItemPtr EquipItemData;
};

// What that piece would yield.
struct SetTextSellOrDisassemblyMsg : BaseMessage {
    EquipItemPtr EquipItemData;
    int Gold = 0;
    int Stone = 0;
    int Abrasive = 0;
};

struct SellItemMsg : BaseMessage {
    std::vector<EquipItemPtr> EquipItemDataList;
};

struct DismantleItemMsg : BaseMessage {
    std::vector<EquipItemPtr> EquipItemDataList;
    // Summed over the whole list: pieces yielding 3 and 5 stones arrive as 8.
    int TotalReinforceStone = 0;
    int TotalAbrasive = 0;
};

struct ClickBtnCraftingMsg : BaseMessage {
    eAccessoriesKind AccessoriesKind = eAccessoriesKind::Ring;
    int BlueprintCount = 0;
    int AccessoriesIngredientCount = 0;
    int AbrasiveCount = 0;
    int GoldCount = 0;
};

} // namespace Velk::Mobile
