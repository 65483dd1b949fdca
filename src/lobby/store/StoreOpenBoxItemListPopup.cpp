#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "engine/scene/Tween.h"
#include "lobby/store/Messages.h"
#include "lobby/store/Products.h"
#include "roster/cells/BestRankBanner.h"
#include "roster/cells/ItemSlot.h"

// Shows what came out of a box from the store, and offers the same box again.
class StoreOpenBoxItemListPopup final : public APopup {
    static constexpr float GrowSeconds = 0.3f;

    void AddInitializeMessage() override { Listen(&StoreOpenBoxItemListPopup::OnInitStoreOpenBoxItemListPopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { Message::Send(ClickStoreItemListPopupCloseBtnMsg{}); });
        _rePurchaseBtn->Clicked.Add(this, [this] {
            Message::Send(ClickBtnPurchaseMsg{.ProductData = _currProductData, .PurchaseCnt = 1});
            PopupManager::ExitPopup<StoreOpenBoxItemListPopup>();
        });
    }

    void OnEnter() override
    {
        _view->SetLocalScale(Vec3(0));
        TweenScale(*this, *_view, Vec3(1), GrowSeconds).Ease(eEase::OutBack);
    }

    void OnExit() override { EmptyCells(); }

    void OnInitStoreOpenBoxItemListPopup(const InitStoreOpenBoxItemListPopupMsg& msg)
    {
        _currProductData = msg.ProductData;
        _purchaseImg->SetSprite(Products::PriceIcon(_currProductData.PurchaseID));
        _priceTxt->SetText(std::to_string(_currProductData.Price));
        EmptyCells();
        for (const EquipItemPtr& item : msg.EquipItemList) {
            ItemSlot& cell = _itemSlotList.Take(*_itemListTr);
            cell.Init();
            cell.EnterEquip(item, false, [](EquipItemPtr tapped, bool) {
                Message::Send(ClickStoreEquipItemSlotBtnMsg{.EquipItem = std::move(tapped)});
            });
        }
        _bestRoot->Show(msg.EquipItemList);
    }

    void EmptyCells()
    {
        for (ItemSlot* cell : _itemSlotList)
            cell->Exit();
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _rePurchaseBtn{this, "_rePurchaseBtn"};
    Bound<Image> _purchaseImg{this, "_purchaseImg"};
    Bound<Text> _priceTxt{this, "_priceTxt"};
    Bound<Node> _itemListTr{this, "_itemListTr"};
    Bound<BestRankBanner> _bestRoot{this, "_bestRoot"};
    RowPool<ItemSlot> _itemSlotList{ItemSlot::NamedPath};
    ProductData _currProductData;
};

VELK_COMPONENT(StoreOpenBoxItemListPopup);
