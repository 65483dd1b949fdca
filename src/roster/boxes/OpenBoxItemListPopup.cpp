/*
 * Shows the contents of opened boxes in a list of cells, with a banner for the best equipment rank
 * and buttons for opening more of the same stack. The init message brings both the contents and
 * the remaining stack, from which the buttons and the batch size follow. A tap sends the stack and
 * a count in ClickOpenBoxBtnMsg, and a later UpdateGetItemMsg only changes the worn flag in the
 * cells.
 */
#include "core/elements/APopup.h"
#include "roster/boxes/Boxes.h"
#include "roster/boxes/ItemListAdmin.h"
#include "roster/boxes/Messages.h"
#include "roster/cells/BestRankBanner.h"
#include "roster/details/Messages.h"

// Shows what came out of equipment or crafting boxes, and offers the rest of the stack.
class OpenBoxItemListPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&OpenBoxItemListPopup::OnInitOpenBoxItemListPopup); }
    void AddMessage() override { Listen(&OpenBoxItemListPopup::OnUpdateGetItem); }

    void OnLoadComplete() override
    {
        _openBoxBtn->Clicked.Add(this, [this] { Open(1); });
        _multiOpenBtn->Clicked.Add(this, [this] { Open(_boxCnt); });
        for (Button* button : {&*_closeBtn, &*_exitBtn})
            button->Clicked.Add(this, [] { PopupManager::ExitPopup<OpenBoxItemListPopup>(); });
    }

    void OnEnter() override { PopIn(); }
    void OnExit() override { _itemListTr->Exit(); }

    void OnInitOpenBoxItemListPopup(const InitOpenBoxItemListPopupMsg& msg)
    {
        _currBoxItemData = msg.CurrBoxItemData;
        // With both lists empty this still calls Init, which clears the cells of the previous
        // opening.
        if (msg.EquipItemList.empty())
            _itemListTr->Init(msg.GeneralItemList);
        else
            _itemListTr->Init(msg.EquipItemList);

        // A used-up stack is null and counts as 0. Otherwise 23 left gives a batch of 10, and 6
        // left gives 6.
        _boxCnt = _currBoxItemData ? std::min(_currBoxItemData->Count, Boxes::MostAtOnce) : 0;
        _exitBtn->SetActive(_boxCnt == 0);
        _openBoxBtn->SetActive(_boxCnt != 0);
        // The zero test has to come first: it is what keeps a null stack from being dereferenced
        // for its code.
        _multiOpenBtn->SetActive(_boxCnt != 0 && !Boxes::IsTenDraw(_currBoxItemData->Code));
        _multiOpenTxt->SetText(Boxes::MultiOpenText(_boxCnt));
        // Gets the equipment alone, so the banner hides itself when the boxes held only stacks.
        _bestRoot->Show(msg.EquipItemList);
    }

    void OnUpdateGetItem(const UpdateGetItemMsg& msg)
    {
        _itemListTr->UpdateEquipItemData(msg.EquipItemData, msg.IsWear);
    }
    void Open(int count) { Message::Send(ClickOpenBoxBtnMsg{.GeneralItemData = _currBoxItemData, .UseCount = count}); }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _openBoxBtn{this, "_openBoxBtn"};
    Bound<ItemListAdmin> _itemListTr{this, "_itemListTr"};
    Bound<Button> _multiOpenBtn{this, "_multiOpenBtn"};
    Bound<Text> _multiOpenTxt{this, "_multiOpenTxt"};
    Bound<Button> _exitBtn{this, "_exitBtn"};
    Bound<BestRankBanner> _bestRoot{this, "_bestRoot"};
    GeneralItemPtr _currBoxItemData;
    int _boxCnt = 0;
};

VELK_COMPONENT(OpenBoxItemListPopup);
