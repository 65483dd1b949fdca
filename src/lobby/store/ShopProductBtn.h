#pragma once

#include "core/Subscriptions.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/RewardTimeText.h"
#include "lobby/store/Messages.h"

// The price tag of a product, which is a button of its own.
class ShopLabelBtn final : public Component {
public:
    void Init(SpritePtr icon, std::string_view price, Action onClick);
    void Enter(SpritePtr icon, std::string_view price);
    void SetPriceTxt(std::string_view price) { _priceTxt->SetText(std::string(price)); }
    void SetLabelImg(bool isFree);
    void Release() { _mainBtn->Clicked.Clear(); }

private:
    Bound<Image> _purchaseImg{this, "_purchaseImg"};
    Bound<Text> _priceTxt{this, "_priceTxt"};
    Bound<Button> _mainBtn{this};
    Bound<Image> _labelImg{this, "_labelImg"};
};

// One product on a page of the store. With a timer it turns free whenever that has run out.
class ShopProductBtn final : public Component {
public:
    using ProductAction = Callback<const ProductData&>;

    // Asks to buy: at once for cash, otherwise by way of the confirmation.
    static void Order(const ProductData& product, bool isFree);

    eProductKey ProductKey() const { return _key; }

    void Init();
    void Init(ProductAction onMain, ProductAction onLabel);
    void Enter();
    void Exit();
    void Release();

private:
    void Configure(Fields& fields) override;
    void OnFrame() override;
    void OnUpdateRewardTime(const UpdateRewardTimeMsg& msg);
    void ShowTimeLeft();
    void ShowOwnership();
    std::string PriceText() const;

    eProductKey _key = eProductKey::shop_dia_ad;
    Bound<Text> _productNameTxt{this, "_productNameTxt"};
    Bound<Image> _productImg{this, "_productImg"};
    Bound<Button> _mainBtn{this};
    Bound<ShopLabelBtn> _labelBtn{this, "_labelBtn"};
    MaybeBound<RewardTimeText> _rewardTimeTxt{this, "_rewardTimeTxt"};
    ProductData _productData;
    Subscriptions _whileEntered;
    bool _isFree = false;
    bool _isEnter = false;
    bool _isHero = false;
    bool _isOwned = false;
};
