#include "lobby/store/ShopProductBtn.h"

#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "engine/scene/Fields.h"
#include "lobby/store/Products.h"

VELK_COMPONENT(ShopLabelBtn);
VELK_COMPONENT(ShopProductBtn);

void ShopLabelBtn::Init(SpritePtr icon, std::string_view price, Action onClick)
{
    Enter(std::move(icon), price);
    _mainBtn->Clicked.Add(this, std::move(onClick));
}

void ShopLabelBtn::Enter(SpritePtr icon, std::string_view price)
{
    _purchaseImg->SetActive(icon != nullptr);
    _purchaseImg->SetSprite(std::move(icon));
    SetPriceTxt(price);
}

void ShopLabelBtn::SetLabelImg(bool isFree) { _labelImg->SetSprite(Products::LabelBackground(isFree)); }

void ShopProductBtn::Order(const ProductData& product, bool isFree)
{
    if (product.PurchaseID == ePurchaseID::Cash)
        Message::Send(ClickBtnPurchaseMsg{.ProductData = product, .PurchaseCnt = 1});
    else
        Message::Send(ClickBtnProductMainMsg{.ProductData = product, .IsFree = isFree});
}

void ShopProductBtn::Configure(Fields& fields) { fields.Read("product", _key); }

void ShopProductBtn::Init()
{
    const auto order = [this](const ProductData& product) { Order(product, _isFree); };
    Init(order, order);
}

void ShopProductBtn::Init(ProductAction onMain, ProductAction onLabel)
{
    const ProductData* product = DataModelManager::Require<ShopDataModel>().GetProductData(_key);
    if (!product)
        Fatal("The store shows {}, which ShopSO does not list", EnumName(_key));
    // The page's timer shows the box as free, and the box's own timer decides whether it is.
    const auto pageTimer = _rewardTimeTxt ? std::optional(_rewardTimeTxt->RewardTimeID()) : std::nullopt;
    const std::optional<BoxProduct> box = ShopDataModel::BoxOf(_key);
    const std::optional<eRewardTimeID> freeTimer = box ? box->FreeTimer : std::nullopt;
    if (pageTimer != freeTimer) {
        const auto nameOf = [](std::optional<eRewardTimeID> timer) { return timer ? EnumName(*timer) : "no timer"; };
        Fatal("The store shows {} with {}, but it is free after {}", EnumName(_key), nameOf(pageTimer),
              nameOf(freeTimer));
    }
    _productData = *product;
    _productNameTxt->SetText(Util::GetLocalizingText(EnumName(_key)));
    _productImg->SetSprite(Products::Picture(_productData));
    _mainBtn->Clicked.Add(this, [this, onMain] { CallIfSet(onMain, _productData); });
    _labelBtn->Init(Products::PriceIcon(_productData.PurchaseID), PriceText(),
                    [this, onLabel] { CallIfSet(onLabel, _productData); });
    _isHero = Products::HeroOf(_key).has_value();
    _isOwned = false;
    _isEnter = false;
}

void ShopProductBtn::Enter()
{
    if (std::exchange(_isEnter, true) || !_rewardTimeTxt)
        return;
    _whileEntered.Add(this, &ShopProductBtn::OnUpdateRewardTime);
    // The next announcement may be a second away.
    ShowTimeLeft();
}

void ShopProductBtn::Exit()
{
    _whileEntered.Clear();
    _isEnter = false;
}

void ShopProductBtn::Release()
{
    _mainBtn->Clicked.Clear();
    _labelBtn->Release();
}

void ShopProductBtn::OnFrame()
{
    if (_isEnter && _isHero)
        ShowOwnership();
    if (!_isEnter || !_rewardTimeTxt || _isFree == _rewardTimeTxt->IsTimeEnd)
        return;
    _isFree = _rewardTimeTxt->IsTimeEnd;
    if (_isFree)
        _labelBtn->Enter(nullptr, Products::FreeText);
    else
        _labelBtn->Enter(Products::PriceIcon(_productData.PurchaseID), PriceText());
    _labelBtn->SetLabelImg(_isFree);
    _rewardTimeTxt->GetNode().SetActive(!_isFree);
}

// A hero that the player has shows that in place of its price, from the moment of buying.
void ShopProductBtn::ShowOwnership()
{
    const bool isOwned = Products::IsOwnedHero(_key);
    if (std::exchange(_isOwned, isOwned) == isOwned)
        return;
    if (isOwned)
        _labelBtn->Enter(nullptr, Util::GetLocalizingText("skin_owned"));
    else
        _labelBtn->Enter(Products::PriceIcon(_productData.PurchaseID), PriceText());
}

// The announcement is worked out from the same timers, so the button reads its own, whichever it is.
void ShopProductBtn::OnUpdateRewardTime(const UpdateRewardTimeMsg&) { ShowTimeLeft(); }

void ShopProductBtn::ShowTimeLeft()
{
    const auto& times = DataModelManager::Require<RewardTimeDataModel>();
    _rewardTimeTxt->SetTimeTxt(times.CheckRewardCooltime(_rewardTimeTxt->RewardTimeID()).Seconds);
}

std::string ShopProductBtn::PriceText() const { return Util::GetIntToThousandOperatorString(_productData.Price); }
