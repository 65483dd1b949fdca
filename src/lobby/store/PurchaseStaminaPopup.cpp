#include "core/elements/APopup.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/store/Messages.h"
#include "lobby/store/Products.h"

// Offers stamina for diamonds, or a little of it for an advertisement.
class PurchaseStaminaPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&PurchaseStaminaPopup::OnUpdateRewardTime); }

    void OnLoadComplete() override
    {
        _infoTxt->SetText(Util::GetLocalizingText("ui_intro_4", Constants::StaminaPerMatch));
        _adsStaminaTxt->SetText(fmt::format("+{}", Constants::StaminaForAd));
        _purchaseStaminaTxt->SetText(fmt::format("+{}", Constants::StaminaForDiamonds));
        _priceTxt->SetText(std::to_string(Constants::StaminaRefillPrice));
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<PurchaseStaminaPopup>(); });
        _purchaseBtn->Clicked.Add(this,
                                  [] { Message::Send(ClickBtnPurchaseStaminaMsg{.PriceType = ePriceType::Diamond}); });
        _adsBtn->Clicked.Add(this, [this] {
            Message::Send(ClickBtnPurchaseStaminaMsg{.PriceType = ePriceType::AD});
            _adsBtn->SetInteractable(false);
        });
    }

    void OnUpdateRewardTime(const UpdateRewardTimeMsg& msg)
    {
        const bool isDue = msg.StaminaAdTotalSecond <= 0;
        _adsBtn->SetInteractable(isDue);
        _adBtnTxt->SetText(isDue ? Util::GetLocalizingText("showad")
                                 : Products::MinutesAndSeconds(msg.StaminaAdTotalSecond));
    }

    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Text> _adsStaminaTxt{this, "_adsStaminaTxt"};
    Bound<Text> _purchaseStaminaTxt{this, "_purchaseStaminaTxt"};
    Bound<Text> _priceTxt{this, "_priceTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _purchaseBtn{this, "_purchaseBtn"};
    Bound<Button> _adsBtn{this, "_adsBtn"};
    Bound<Text> _adBtnTxt{this, "_adBtnTxt"};
};

VELK_COMPONENT(PurchaseStaminaPopup);
