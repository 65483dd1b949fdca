/*
 * Switches the blacksmith screen between crafting and selling, and passes the yields of a clicked
 * piece to the selling panel. A toggle, a message or the opening of the screen leads to the same
 * change of tab: leave the current one, enter the new one, remember it. The item list is shared,
 * so it is cleared and refilled at each change, even when the tab stays the same.
 */
#include "core/elements/AUI.h"
#include "data/Models.h"
#include "roster/blacksmith/CraftingPanel.h"
#include "roster/blacksmith/ItemListViewPanel.h"
#include "roster/blacksmith/SellOrDismantlePanel.h"

// The blacksmith panel: the workbench of the chosen tab above the item list.
class LobbyBlacksmithUI final : public AUI {
    void OnLoadComplete() override
    {
        _craftingPanel->Load();
        _sodPanel->Load();
        _itemListViewPanel->Load([this](eToggleCategory category) { OnClickCategoryToggle(category); });
        // Both panels are closed at first, because later changes leave only the tab that is
        // remembered as current.
        ExitPanelByCategory(eToggleCategory::Crafting);
        ExitPanelByCategory(eToggleCategory::SellOrDismantle);
    }

    void AddMessage() override
    {
        Listen(&LobbyBlacksmithUI::OnUpdateLobbyBlacksmithUI, &LobbyBlacksmithUI::OnSetTextSellOrDisassembly);
    }

    // Opens the tab whose index is stored in the game model, not the one this screen showed last.
    void OnEnter() override { OpenTab(static_cast<eToggleCategory>(Models::Game().BlacksmithTabIndex)); }
    void OnExit() override { ExitPanelByCategory(_currCategory); }

    void OnUpdateLobbyBlacksmithUI(const UpdateLobbyBlacksmithUIMsg& msg) { OpenTab(msg.UpdateCategory); }

    void OnSetTextSellOrDisassembly(const SetTextSellOrDisassemblyMsg& msg)
    {
        _sodPanel->Fetch(msg.EquipItemData, msg.Gold, msg.Stone, msg.Abrasive);
    }

    void OpenTab(eToggleCategory category)
    {
        // The toggle is set silently because the tab is opened directly below; a reported change
        // would open it twice.
        _itemListViewPanel->SetToggleIsOnNoCallback(category);
        OnClickCategoryToggle(category);
    }

    void OnClickCategoryToggle(eToggleCategory category)
    {
        // Runs for the same category too, which is how the list and the costs are renewed after a
        // trade.
        ExitPanelByCategory(_currCategory);
        EnterPanelByCategory(category);
        _currCategory = category;
    }

    void EnterPanelByCategory(eToggleCategory category)
    {
        // The workbench is entered before the list, since filling the list can announce a selected
        // piece whose yields belong on that workbench.
        if (category == eToggleCategory::SellOrDismantle)
            _sodPanel->Enter();
        else if (category == eToggleCategory::Crafting)
            _craftingPanel->Enter();
        _itemListViewPanel->Enter(category);
    }

    void ExitPanelByCategory(eToggleCategory category)
    {
        if (category == eToggleCategory::SellOrDismantle)
            _sodPanel->Exit();
        else if (category == eToggleCategory::Crafting)
            _craftingPanel->Exit();
        _itemListViewPanel->Exit();
    }

    Bound<CraftingPanel> _craftingPanel{this};
    Bound<SellOrDismantlePanel> _sodPanel{this};
    Bound<ItemListViewPanel> _itemListViewPanel{this};
    // Names a panel that OnLoadComplete has already closed, so leaving it on the first change
    // finds nothing open.
    eToggleCategory _currCategory = eToggleCategory::Crafting;
};

VELK_COMPONENT(LobbyBlacksmithUI);
