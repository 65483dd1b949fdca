#include "lobby/store/StoreView.h"

VELK_COMPONENT(StoreView);

void StoreView::Init()
{
    for (ShopProductBtn* button : _itemProductList)
        button->Init();
}

void StoreView::Init(const ShopProductBtn::ProductAction& onSelect)
{
    for (ShopProductBtn* button : _itemProductList)
        button->Init(onSelect, [](const ProductData& product) { ShopProductBtn::Order(product, false); });
}

void StoreView::Enter()
{
    for (ShopProductBtn* button : _itemProductList)
        button->Enter();
    InitPos();
    GetNode().SetActive(true);
}

void StoreView::Exit()
{
    for (ShopProductBtn* button : _itemProductList)
        button->Exit();
    GetNode().SetActive(false);
}

void StoreView::Release()
{
    for (ShopProductBtn* button : _itemProductList)
        button->Release();
}

void StoreView::InitPos()
{
    _scrollRect->StopMovement();
    _scrollRect->SetPosition(0);
}
