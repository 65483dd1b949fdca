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
        ExitPanels();
    }

    void AddMessage() override
    {
        Listen(&LobbyBlacksmithUI::OnUpdateLobbyBlacksmithUI, &LobbyBlacksmithUI::OnSetTextSellOrDisassembly);
    }

    void OnEnter() override { OpenTab(static_cast<eToggleCategory>(Models::Game().BlacksmithTabIndex)); }
    void OnExit() override { ExitPanels(); }

    void OnUpdateLobbyBlacksmithUI(const UpdateLobbyBlacksmithUIMsg& msg) { OpenTab(msg.UpdateCategory); }

    void OnSetTextSellOrDisassembly(const SetTextSellOrDisassemblyMsg& msg)
    {
        _sodPanel->Fetch(msg.EquipItemData, msg.Gold, msg.Stone, msg.Abrasive);
    }

    void OpenTab(eToggleCategory category)
    {
        _itemListViewPanel->SetToggleIsOnNoCallback(category);
        OnClickCategoryToggle(category);
    }

    void OnClickCategoryToggle(eToggleCategory category)
    {
        ExitPanels();
        EnterPanelByCategory(category);
    }

    void EnterPanelByCategory(eToggleCategory category)
    {
        if (category == eToggleCategory::SellOrDismantle)
            _sodPanel->Enter();
        else if (category == eToggleCategory::Crafting)
            _craftingPanel->Enter();
        _itemListViewPanel->Enter(category);
    }

    void ExitPanels()
    {
        _craftingPanel->Exit();
        _sodPanel->Exit();
        _itemListViewPanel->Exit();
    }

    Bound<CraftingPanel> _craftingPanel{this};
    Bound<SellOrDismantlePanel> _sodPanel{this};
    Bound<ItemListViewPanel> _itemListViewPanel{this};
};

VELK_COMPONENT(LobbyBlacksmithUI);
