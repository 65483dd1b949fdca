/*
 * Lets the player dial how many accessories to craft and shows whether the materials suffice. The
 * panel finds the recipes in its tree, loads them once and resets them to a count of one on each
 * entry. A change of count passes through SetCount, which recomputes the costs, refreshes the
 * viewers and enables the craft button. The click only sends an order; the materials are not taken
 * here.
 */
#include "roster/blacksmith/CraftingPanel.h"

#include "base/Strings.h"
#include "core/Message.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"

VELK_COMPONENT(Crafting);
VELK_COMPONENT(CraftingPanel);

void Crafting::Configure(Fields& fields) { fields.Read("kind", _accessoriesKind); }

void Crafting::Load()
{
    _titleTxt->SetText(GetTitle());
    _plusBtn->Clicked.Add(this, [this] { SetCount(_cnt + 1); });
    _minusBtn->Clicked.Add(this, [this] { SetCount(_cnt - 1); });
    _craftBtn->Clicked.Add(this, [this] { Message::Send(Order()); });
}

void Crafting::SetCount(int count)
{
    // The bounds hold whatever a caller passes: 11 becomes 10 and 0 becomes 1. At either end the
    // button that would go further is hidden.
    _cnt = std::clamp(count, 1, MaxCount);
    _minusBtn->SetActive(_cnt > 1);
    _plusBtn->SetActive(_cnt < MaxCount);
    UpdateByCount();
}

void Crafting::UpdateByCount()
{
    const ClickBtnCraftingMsg order = Order();
    // The array runs all four checks before they are combined. Joining them with && would stop at
    // the first shortage and leave the later viewers showing the previous count.
    const std::array isEnough{
        InitBluePrint(order.BlueprintCount),
        _accessoriesIngredientViewer->Init(Constants::ACCESSORIES_INGREDIENT, order.AccessoriesIngredientCount, true),
        _abrasiveViewer->Init(Constants::ABRASIVE, order.AbrasiveCount, true),
        _goldViewer->Init(ItemViewer::GoldCode, order.GoldCount, true)};
    const bool canCraft = std::ranges::all_of(isEnough, std::identity());
    _countTxt->SetText(std::to_string(_cnt));
    _countTxt->SetColor(canCraft ? Colors::Green : Colors::Red);
    _craftBtn->SetInteractable(canCraft);
}

bool Crafting::InitBluePrint(int count)
{
    const std::optional<int> blueprint = BlueprintOf(_accessoriesKind);
    // Without a blueprint the viewer is left untouched and the false result disables crafting.
    return blueprint && _blueprintViewer->Init(*blueprint, count, true);
}

std::string Crafting::GetTitle() const
{
    return BlueprintOf(_accessoriesKind) ? Util::GetLocalizingText(ToLower(EnumName(_accessoriesKind))) : "";
}

ClickBtnCraftingMsg Crafting::Order() const
{
    // Both the shown costs and the sent order come from here, so they cannot differ. For a count
    // of 3 it asks for 3 blueprints, 3 ingredients, and three times the abrasive and gold of one
    // piece.
    return {.AccessoriesKind = _accessoriesKind,
            .BlueprintCount = _cnt,
            .AccessoriesIngredientCount = _cnt,
            .AbrasiveCount = Constants::CraftingAbrasive * _cnt,
            .GoldCount = Constants::CraftingGold * _cnt};
}

void CraftingPanel::Load()
{
    for (Crafting* recipe : GetNode().FindAllInTree<Crafting>()) {
        recipe->Load();
        // Each recipe needs a kind of its own: emplace ignores a second one of the same kind,
        // which Enter would then not reset.
        _craftings.emplace(recipe->AccessoriesKind(), recipe);
    }
}

void CraftingPanel::Enter()
{
    for (const auto& [kind, recipe] : _craftings)
        recipe->Enter();
    SetActive(true);
}
