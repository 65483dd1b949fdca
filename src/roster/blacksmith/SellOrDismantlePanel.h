#pragma once

#include "core/Namespaces.h"
#include "data/items/ItemData.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Keeps the ticked pieces and shows what selling or dismantling them would yield.
class SellOrDismantlePanel final : public WidgetPart {
public:
    void Load();
    void Enter();
    void Exit();

    // Adds the piece and its yields to the selection, or takes them out if it is there already.
    void Fetch(const EquipItemPtr& piece, int gold, int stone, int abrasive);

private:
    void ClearSelection();
    void FetchButton();
    void FetchCountText();

    Bound<Text> _goldCountTxt{this, "_goldCountTxt"};
    Bound<Text> _stoneCountTxt{this, "_stoneCountTxt"};
    Bound<Text> _abrasiveCountTxt{this, "_abrasiveCountTxt"};
    Bound<Button> _sellBtn{this, "_sellBtn"};
    Bound<Button> _dismantleBtn{this, "_dismantleBtn"};
    std::vector<EquipItemPtr> _selectItemList;
    int _totalGold = 0;
    int _totalStone = 0;
    int _totalAbrasive = 0;
};
