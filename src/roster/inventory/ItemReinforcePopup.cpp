/*
 * Shows a piece at its present level beside its next one, with the price, and celebrates each
 * level gained. The popup takes its figures from InitItemReinforcePopupMsg and answers a press
 * with ClickBtnReinforceDeciedMsg; LobbyInventoryController does the checking and storing. After a
 * stored level the controller first sends a new offer, which refills the popup, and then
 * ReinforceCompleteMsg, which lays the celebration over it. Closing the celebration therefore
 * uncovers figures that are already up to date.
 */
#include "core/elements/APopup.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "roster/cells/ItemInfo.h"
#include "roster/inventory/Messages.h"

// Celebrates a reinforcement until its button is pressed.
class ReinforceDirection final : public WidgetPart {
public:
    void Init(Action onComplete)
    {
        // The part hides itself before it calls back, and the popup's callback then hides the view
        // it switched on for the celebration.
        _okBtn->Clicked.Add(this, [this, onComplete = std::move(onComplete)] {
            SetActive(false);
            onComplete();
        });
    }

    void Enter(const ReinforceCompleteMsg& result)
    {
        // The level reached is taken as one above the old: LevelBefore 4 shows "+5".
        _reinforceCntTxt->SetText(Format("+{0}", result.LevelBefore + 1));
        _currValueTxt->SetText(std::to_string(result.ValueBefore));
        _nextValueTxt->SetText(std::to_string(result.ValueAfter));
        _currValueTxt->SetActive(result.LevelBefore < Constants::MaxReinforceCount);
        _arrowImg->SetActive(result.LevelBefore < Constants::MaxReinforceCount);
        SetActive(true);
        SoundManager::PlaySound2D(eSoundName::Btn_Enhance);
    }

private:
    Bound<Text> _reinforceCntTxt{this, "_reinforceCntTxt"};
    Bound<Text> _currValueTxt{this, "_currValueTxt"};
    Bound<Text> _nextValueTxt{this, "_nextValueTxt"};
    Bound<Image> _arrowImg{this, "_arrowImg"};
    Bound<Button> _okBtn{this, "_okBtn"};
};

// Offers the next level of a weapon or a piece of armour, and stays open from one level to the next.
class ItemReinforcePopup final : public APopup {
    // The controller sends the offer before it enters the popup, so these handlers belong with the
    // initialize messages; registered later, they would miss the first offer.
    void AddInitializeMessage() override
    {
        Listen(&ItemReinforcePopup::OnInitItemReinforcePopup, &ItemReinforcePopup::OnReinforceComplete);
    }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<ItemReinforcePopup>(); });
        // Reads the members at the moment of the press, so a second press in the same popup sends
        // what the latest offer brought.
        _reinforceBtn->Clicked.Add(this, [this] {
            Message::Send(ClickBtnReinforceDeciedMsg{.EquipItemData = _equipItemData, .IsWear = _isWear});
        });
        _reinforceDirection->Init([this] { _directionView->SetActive(false); });
        _directionView->SetActive(false);
    }

    // Runs before the popup opens and again after each stored level, so whatever an earlier offer
    // set has to be set afresh here.
    void OnInitItemReinforcePopup(const InitItemReinforcePopupMsg& msg)
    {
        _equipItemData = msg.EquipItemData;
        _isWear = msg.IsWear;
        const EquipItemData& item = *_equipItemData;
        // Both pictures show the piece as it is now; the difference between the levels is told by
        // the value texts alone.
        for (ItemInfo* picture : {&*_itemInfo, &*_resultItemInfo})
            picture->InitEquipItem(item, ItemDataModel::IsSetItem(item.Code));
        SetItemNameTxt(Util::GetLocalizingText(Models::Items().ItemCodeToNameCode(item.Code)), item.ReinforceCount);
        SetPriceReinforceStoneTxt(msg.NeedStone, msg.IsEnoughStone);
        SetPriceGoldTxt(msg.NeedGold, msg.IsEnoughGold);

        const std::string_view stat = EnumName(item.TargetStatudID);
        // At the highest level the offer arrives with zero prices and both "enough" flags false,
        // so the next value and the arrow are hidden and the button is locked.
        const bool hasNextLevel = item.ReinforceCount < Constants::MaxReinforceCount;
        _currItemValueTxt->SetText(Format("{0}: {1}", stat, item.TotalValue()));
        // NextReinforceValue counts from StartValue, not from the present total: a start of 100
        // and a next value of 30 show 130, whatever the piece has gained so far.
        _nextItemValueTxt->SetText(Format("{0}: {1}", stat, item.StartValue + msg.NextReinforceValue));
        _nextItemValueTxt->SetActive(hasNextLevel);
        _arrowRoot->SetActive(hasNextLevel);

        // Only governs how the button looks and reacts; the controller works the offer out again
        // when the press arrives.
        const bool canReinforce = hasNextLevel && msg.IsEnoughGold && msg.IsEnoughStone;
        _reinforceBtn->SetInteractable(canReinforce);
        _disableImg->SetActive(!canReinforce);
    }

    void OnReinforceComplete(const ReinforceCompleteMsg& msg)
    {
        // Both the view and the part were hidden when the last celebration closed, so both have to
        // be switched on again.
        _directionView->SetActive(true);
        _reinforceDirection->Enter(msg);
    }

    void SetItemNameTxt(std::string_view name, int level) { _titleNameTxt->SetText(Format("{0} +{1}", name, level)); }
    void SetPriceReinforceStoneTxt(int amount, bool isEnough) { SetPrice(*_priceReinforceStoneTxt, amount, isEnough); }
    void SetPriceGoldTxt(int amount, bool isEnough) { SetPrice(*_priceGoldeTxt, amount, isEnough); }

    // What the player cannot pay shows red.
    static void SetPrice(Text& text, int amount, bool isEnough)
    {
        text.SetText(Util::GetIntToThousandOperatorString(amount));
        // White is set explicitly because the same text is reused from one offer to the next and
        // would otherwise stay red.
        text.SetColor(isEnough ? Colors::White : Colors::Red);
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Text> _titleNameTxt{this, "_titleNameTxt"};
    Bound<ItemInfo> _itemInfo{this, "_itemInfo"};
    Bound<ItemInfo> _resultItemInfo{this, "_resultItemInfo"};
    Bound<Text> _currItemValueTxt{this, "_currItemValueTxt"};
    Bound<Node> _arrowRoot{this, "_arrowRoot"};
    Bound<Text> _nextItemValueTxt{this, "_nextItemValueTxt"};
    Bound<Text> _priceReinforceStoneTxt{this, "_priceReinforceStoneTxt"};
    Bound<Text> _priceGoldeTxt{this, "_priceGoldeTxt"};
    Bound<Button> _reinforceBtn{this, "_reinforceBtn"};
    Bound<Image> _disableImg{this, "_disableImg"};
    Bound<Node> _directionView{this, "_directionView"};
    Bound<ReinforceDirection> _reinforceDirection{this, "_reinforceDirection"};
    // The controller raises the level on this same object, so the popup and the bag do not hold
    // separate copies of the piece.
    EquipItemPtr _equipItemData;
    // Goes back with the request, so that the controller knows whether the hero's stats must
    // follow the piece.
    bool _isWear = false;
};

VELK_COMPONENT(ReinforceDirection);
VELK_COMPONENT(ItemReinforcePopup);
