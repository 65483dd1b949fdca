/*
 * Decides which actions an owned piece offers and passes each on as a message. The init message
 * fills the shared details and stores the piece, the one worn in its place and whether the shown
 * piece is itself worn; the button handlers work from these stored values. Selling or dismantling
 * isn't done here but leads to the blacksmith panel with the piece selected.
 */
#include "data/DataModelManager.h"
#include "data/items/BlackSmithDataModel.h"
#include "lobby/Messages.h"
#include "roster/blacksmith/Messages.h"
#include "roster/details/ItemInfoPopup.h"
#include "roster/details/Messages.h"

// The details of a piece that the player owns, with a button for each thing that can be done with it.
class InventoryItemInfoPopup final : public ItemInfoPopup {
    static constexpr int SellOrDismantleTab = 1;

    static BlackSmithDataModel& Blacksmith() { return DataModelManager::Require<BlackSmithDataModel>(); }

    void AddInitializeMessage() override { Listen(&InventoryItemInfoPopup::OnInitInventoryItemInfoPopup); }

    void OnLoadCompleteCallback() override
    {
        for (Button* button : {&*_closeBtn, &*_exitBtn})
            button->Clicked.Add(this, [] { PopupManager::ExitPopup<InventoryItemInfoPopup>(); });
        _compareBtn->Clicked.Add(this, &InventoryItemInfoPopup::OnCompare);
        _sellOrDisassemblyBtn->Clicked.Add(this, &InventoryItemInfoPopup::OnSellOrDismantle);
        _reinforceBtn->Clicked.Add(this, [this] {
            Message::Send(EnterReinforcePopupMsg{.EquipItemData = _selectItemData, .IsWear = _isWear});
        });
        // The blacksmith's selection is dropped first, so that it doesn't go on pointing at a
        // piece that is about to be worn.
        _wearBtn->Clicked.Add(this, [this] {
            Blacksmith().Unselect();
            Message::Send(ClickBtnWearMsg{.EquipItemData = _selectItemData});
        });
    }

    void OnInitInventoryItemInfoPopup(const InitInventoryItemInfoPopupMsg& msg)
    {
        // The selected piece is dereferenced and must be there. The worn one may be null, when
        // nothing is worn in its place.
        Init(*msg.SelectEquipItemData, msg.WearEquipItemData.get());
        _selectItemData = msg.SelectEquipItemData;
        _equipItemData = msg.WearEquipItemData;
        _isWear = msg.IsWear;

        const bool canReinforce = _selectItemData->Categroy != eItemCategory::Accessories;
        const bool canWear = !_isWear && msg.IsPossibleWear;
        _reinforceBtn->SetActive(canReinforce);
        // A worn piece can't be sold or dismantled from here.
        _sellOrDisassemblyBtn->SetActive(!_isWear);
        _wearBtn->SetActive(canWear);
        // Comparing needs a second piece, so it is offered only for a wearable piece when another
        // is already worn.
        _compareRoot->SetActive(canWear && _equipItemData);
        // A worn accessory can be neither reinforced, sold, worn nor compared, so the exit button
        // fills the otherwise empty row.
        _exitBtn->SetActive(!canReinforce && _isWear);
    }

    void OnCompare()
    {
        Message::Send(InitItemComparePopupMsg{
            .EquipItemData = _equipItemData, .SelectItemData = _selectItemData, .IsActiveEquipBtn = true});
        PopupManager::EnterPopup<class ItemComparePopup>();
    }

    // Closes this popup and the item lists that may lie under it before opening the panel, so none
    // of them stays above it.
    void OnSellOrDismantle()
    {
        PopupManager::ExitPopup<InventoryItemInfoPopup>();
        PopupManager::ExitPopup<class GetItemListPopup>();
        PopupManager::ExitPopup<class OpenBoxItemListPopup>();
        Message::Send(
            OpenLobbyPanelMsg{.LobbyPanelType = eLobbyPanelType::Blacksmith, .CallbackType = SellOrDismantleTab});
        // A piece fresh from the anvil is shown at the blacksmith already. The request above then reopens the panel,
        // which forgets the selection, or is ignored as a repeat; so the piece and the tab are set afterwards.
        Blacksmith().SelectItemData = _selectItemData;
        // Sent after the piece is selected, so that the panel finds the selection when it updates.
        Message::Send(UpdateLobbyBlacksmithUIMsg{.UpdateCategory = eToggleCategory::SellOrDismantle});
    }

    Bound<Button> _compareBtn{this, "_compareBtn"};
    Bound<Button> _reinforceBtn{this, "_reinforceBtn"};
    Bound<Button> _wearBtn{this, "_wearBtn"};
    Bound<Button> _sellOrDisassemblyBtn{this, "_sellOrDisassemblyBtn"};
    Bound<Button> _exitBtn{this, "_exitBtn"};
    Bound<Node> _compareRoot{this, "_compareRoot"};
    EquipItemPtr _selectItemData;
    EquipItemPtr _equipItemData;
    bool _isWear = false;
};

VELK_COMPONENT(InventoryItemInfoPopup);
