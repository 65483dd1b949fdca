#include "lobby/store/StoreProductInfo.h"

#include "engine/scene/Fields.h"

VELK_COMPONENT(StoreProductInfo);
VELK_COMPONENT(StoreCharacterInfo);
VELK_COMPONENT(StoreItemInfo);
VELK_COMPONENT(StorePotionInfo);
VELK_COMPONENT(BuyItemPopup);

void StoreProductInfo::Configure(Fields& fields)
{
    fields.Read("productType", _productType);
    fields.Read("productID", _productID);
}

void StoreProductInfo::SetPriceInfo(ePriceType priceType, int price)
{
    _priceType = priceType;
    _price = price;
    _priceTypeImg->SetSprite(nullptr);
    SetPriceCntTxt(price);
}

void StoreCharacterInfo::Init(eCharacterID characterID, SpritePtr picture, Action onInfo, Action onBuy)
{
    _characterID = characterID;
    _nameTxt->SetText(std::string(EnumName(characterID)));
    _productImg->SetSprite(std::move(picture));
    _infoBtn->Clicked.Add(this, std::move(onInfo));
    _buyBtn->Clicked.Add(this, std::move(onBuy));
}

void StoreItemInfo::Init(const std::string& name, SpritePtr picture, Action onClick)
{
    _nameTxt->SetText(name);
    _productImg->SetSprite(std::move(picture));
    _mainBtn->Clicked.Add(this, std::move(onClick));
}

void StorePotionInfo::OnCreate()
{
    _upBtn->Clicked.Add(this, [this] { ChangeCount(1); });
    _downBtn->Clicked.Add(this, [this] { ChangeCount(-1); });
}

void StorePotionInfo::ChangeCount(int change)
{
    _productCnt = std::max(1, _productCnt + change);
    SetPriceCntTxt(_productCnt * Price());
}

void BuyItemPopup::SetProductInfo(StoreProductInfo& info)
{
    _info = &info;
    info.GetNode().SetParent(_addProductPanelTr);
}
