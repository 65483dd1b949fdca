/*
 * Fills a list of cells from new equipment or new stacks, passes later changes of the worn flag on
 * to those cells, and clears them on leaving. Both buttons only close the popup.
 */
#include "core/elements/APopup.h"
#include "roster/boxes/ItemListAdmin.h"
#include "roster/details/Messages.h"
#include "roster/items/Messages.h"

// Shows what the blacksmith has made.
class GetItemListPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&GetItemListPopup::OnInitGetItemListPopup); }
    void AddMessage() override { Listen(&GetItemListPopup::OnUpdateGetItem); }

    void OnLoadComplete() override
    {
        for (Button* button : {&*_closeBtn, &*_getBtn})
            button->Clicked.Add(this, [] { PopupManager::ExitPopup<GetItemListPopup>(); });
    }

    void OnEnter() override { PopIn(); }
    void OnExit() override { _itemListAdmin->Exit(); }

    void OnInitGetItemListPopup(const InitGetItemListPopupMsg& msg)
    {
        // Equipment comes first, so stacks in the same message are not shown. If both lists are
        // empty, neither Init runs and the cells stay as they were.
        if (!msg.EquipItemList.empty())
            _itemListAdmin->Init(msg.EquipItemList);
        else if (!msg.GeneralItemList.empty())
            _itemListAdmin->Init(msg.GeneralItemList);
    }

    void OnUpdateGetItem(const UpdateGetItemMsg& msg)
    {
        _itemListAdmin->UpdateEquipItemData(msg.EquipItemData, msg.IsWear);
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _getBtn{this, "_getBtn"};
    Bound<ItemListAdmin> _itemListAdmin{this, "_itemListAdmin"};
};

VELK_COMPONENT(GetItemListPopup);
