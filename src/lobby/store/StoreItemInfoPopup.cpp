#include "data/items/ItemDataModel.h"
#include "lobby/store/Messages.h"
#include "roster/details/ItemInfoPopup.h"
#include "roster/details/Messages.h"

class ItemComparePopup;

// The details of a piece that came out of a store's box. It can be compared from here, but not put on.
class StoreItemInfoPopup final : public ItemInfoPopup {
    void AddInitializeMessage() override { Listen(&StoreItemInfoPopup::OnInitStoreItemInfoPopup); }

    void OnLoadCompleteCallback() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<StoreItemInfoPopup>);
        _okBtn->Clicked.Add(this, &PopupManager::ExitPopup<StoreItemInfoPopup>);
        _compareBtn->Clicked.Add(this, [this] {
            Message::Send(InitItemComparePopupMsg{
                .EquipItemData = _equipItemData, .SelectItemData = _selectItemData, .IsActiveEquipBtn = false});
            PopupManager::EnterPopup<ItemComparePopup>();
        });
    }

    void OnInitStoreItemInfoPopup(const InitStoreItemInfoPopupMsg& msg)
    {
        _selectItemData = msg.SelectEquipItemData;
        _equipItemData = msg.WearEquipItemData;
        Init(*_selectItemData, _equipItemData.get());
        _compareRoot->SetActive(_equipItemData && KindOf(*_equipItemData) == KindOf(*_selectItemData));
    }

    static std::pair<eItemCategory, int> KindOf(const EquipItemData& item)
    {
        return {ItemDataModel::ItemCodeToCategory(item.Code), ItemDataModel::ItemCodeToKindNum(item.Code)};
    }

    Bound<Button> _okBtn{this, "_okBtn"};
    Bound<Node> _compareRoot{this, "_compareRoot"};
    Bound<Button> _compareBtn{this, "_compareBtn"};
    EquipItemPtr _selectItemData;
    EquipItemPtr _equipItemData;
};

VELK_COMPONENT(StoreItemInfoPopup);
