#pragma once

#include "engine/ui/Button.h"
#include "roster/blacksmith/Messages.h"
#include "roster/cells/ItemViewer.h"

// The recipe of one kind of accessory, priced for the number that the player dials.
class Crafting final : public WidgetPart {
public:
    eAccessoriesKind AccessoriesKind() const { return _accessoriesKind; }

    void Load();
    void Enter() { SetCount(1); }

private:
    static constexpr int MaxCount = 10;

    void Configure(Fields& fields) override;
    void SetCount(int count);
    void UpdateByCount();
    // Whether the bag holds that many of the kind's blueprint. A kind without one can never be made.
    bool InitBluePrint(int count);
    // Nothing for a kind without a blueprint.
    std::string GetTitle() const;
    ClickBtnCraftingMsg Order() const;

    eAccessoriesKind _accessoriesKind = eAccessoriesKind::Ring;
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<ItemViewer> _blueprintViewer{this, "_blueprintViewer"};
    Bound<ItemViewer> _accessoriesIngredientViewer{this, "_accessoriesIngredientViewer"};
    Bound<ItemViewer> _abrasiveViewer{this, "_abrasiveViewer"};
    Bound<ItemViewer> _goldViewer{this, "_goldViewer"};
    Bound<Button> _plusBtn{this, "_plusBtn"};
    Bound<Button> _minusBtn{this, "_minusBtn"};
    Bound<Button> _craftBtn{this, "_craftBtn"};
    Bound<Text> _countTxt{this, "_countTxt"};
    int _cnt = 1;
};

// The blacksmith's crafting tab.
class CraftingPanel final : public WidgetPart {
public:
    void Load();
    void Enter();
    void Exit() { SetActive(false); }

private:
    std::map<eAccessoriesKind, Crafting*> _craftings;
};
