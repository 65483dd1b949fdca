#pragma once

#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/Messages.h"

// A product view that is handed its price, where ShopProductBtn looks it up in the store's table.
class StoreProductInfo : public Component {
public:
    void SetPriceInfo(ePriceType priceType, int price);
    void SetPriceCntTxt(int amount) { _priceCntTxt->SetText(std::to_string(amount)); }

    eStoreType ProductType() const { return _productType; }
    const std::string& ProductID() const { return _productID; }
    int ProductCnt() const { return _productCnt; }
    ePriceType PriceType() const { return _priceType; }
    int Price() const { return _price; }

protected:
    void Configure(Fields& fields) override;

    int _productCnt = 1;

private:
    eStoreType _productType = eStoreType::Item;
    std::string _productID;
    ePriceType _priceType = ePriceType::Gold;
    int _price = 0;
    Bound<Image> _priceTypeImg{this, "_priceTypeImg"};
    Bound<Text> _priceCntTxt{this, "_priceCntTxt"};
};

// A hero on offer, with one button that tells more and one that buys.
class StoreCharacterInfo final : public StoreProductInfo {
public:
    eCharacterID CharacterID() const { return _characterID; }
    void Init(eCharacterID characterID, SpritePtr picture, Action onInfo, Action onBuy);

private:
    eCharacterID _characterID = eCharacterID::Rurur;
    Bound<Text> _nameTxt{this, "_nameTxt"};
    Bound<Image> _productImg{this, "_productImg"};
    Bound<Button> _infoBtn{this, "_infoBtn"};
    Bound<Button> _buyBtn{this, "_buyBtn"};
};

// An item on offer.
class StoreItemInfo final : public StoreProductInfo {
public:
    void Init(const std::string& name, SpritePtr picture, Action onClick);

private:
    Bound<Text> _nameTxt{this, "_nameTxt"};
    Bound<Image> _productImg{this, "_productImg"};
    Bound<Button> _mainBtn{this};
};

// Potions on offer, priced by how many the player has dialled.
class StorePotionInfo final : public StoreProductInfo {
    void OnCreate() override;
    void ChangeCount(int change);

    Bound<Button> _upBtn{this, "_upBtn"};
    Bound<Button> _downBtn{this, "_downBtn"};
};

// Frames one product view.
class BuyItemPopup final : public APopup {
public:
    void SetProductInfo(StoreProductInfo& info);

private:
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _buyBtn{this, "_buyBtn"};
    Bound<Node> _addProductPanelTr{this, "_addProductPanelTr"};
    Ref<StoreProductInfo> _info;
};
