#include "core/elements/APopup.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/store/Messages.h"
#include "lobby/store/Products.h"

// Asks before a product is bought. Potions can be bought several at a time.
class PurchaseCheckPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&PurchaseCheckPopup::OnInitPurchaseCheckPopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<PurchaseCheckPopup>(); });
        _plusBtn->Clicked.Add(this, [this] { ChangeCount(1); });
        _minusBtn->Clicked.Add(this, [this] { ChangeCount(-1); });
        _purchaseBtn->Clicked.Add(this, [this] {
            Message::Send(
                ClickBtnPurchaseMsg{.ProductData = _currProduct, .PurchaseCnt = _purchaseCnt, .IsFree = _isFree});
        });
    }

    void OnExit() override
    {
        _productImg->SetSprite(nullptr);
        _purchaseImg->SetSprite(nullptr);
    }

    void OnInitPurchaseCheckPopup(const InitPurchaseCheckPopupMsg& msg)
    {
        _purchaseCnt = 1;
        _currProduct = msg.ProductData;
        _isFree = msg.IsFree;
        _productNameTxt->SetText(Util::GetLocalizingText(EnumName(_currProduct.ProductKey)));
        _productImg->SetSprite(Products::Picture(_currProduct));

        const SpritePtr icon = _isFree ? nullptr : Products::PriceIcon(_currProduct.PurchaseID);
        _purchaseImg->SetSprite(icon);
        _purchaseImg->SetActive(icon != nullptr);
        _priceTxt->SetText(_isFree ? std::string(Products::FreeText)
                                   : Util::GetIntToThousandOperatorString(_currProduct.Price));

        const bool isPotion = _currProduct.ProductKey == eProductKey::shop_etc_healpotion;
        _infoTxt->SetActive(isPotion);
        _plusBtn->SetActive(isPotion);
        _minusBtn->SetActive(isPotion);
        _countTxt->SetActive(isPotion);
        ShowCount();
    }

    void ChangeCount(int change)
    {
        _purchaseCnt = std::max(1, _purchaseCnt + change);
        _priceTxt->SetText(std::to_string(_currProduct.Price * _purchaseCnt));
        ShowCount();
    }

    void ShowCount() { _countTxt->SetText("x " + Util::GetIntToThousandOperatorString(_purchaseCnt)); }

    Bound<Text> _productNameTxt{this, "_productNameTxt"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Text> _countTxt{this, "_countTxt"};
    Bound<Text> _priceTxt{this, "_priceTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _purchaseBtn{this, "_purchaseBtn"};
    Bound<Button> _plusBtn{this, "_plusBtn"};
    Bound<Button> _minusBtn{this, "_minusBtn"};
    Bound<Image> _productImg{this, "_productImg"};
    Bound<Image> _purchaseImg{this, "_purchaseImg"};
    ProductData _currProduct;
    int _purchaseCnt = 1;
    bool _isFree = false;
};

VELK_COMPONENT(PurchaseCheckPopup);
