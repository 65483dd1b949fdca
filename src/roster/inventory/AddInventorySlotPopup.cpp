/*
 * Lets the player raise or lower a number of extra bag slots in fixed steps and sends the choice
 * with its price. The price isn't worked out here: SetAddSlotCount announces the number of steps,
 * and SetAddSlotPriceMsg brings the total that is shown and later sent along.
 */
#include "base/Format.h"
#include "core/elements/APopup.h"
#include "data/Models.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roster/inventory/Messages.h"

// Lets the player choose how many slots to add to the bag, and shows their price.
class AddInventorySlotPopup final : public APopup {
    static constexpr int Step = Constants::SlotsPerPurchase;

    static int SlotCount() { return Models::User().UserInventory().InventroySlotCount; }

    void AddMessage() override { Listen(&AddInventorySlotPopup::OnSetAddSlotPrice); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<AddInventorySlotPopup>(); });
        _addSlotCountUpBtn->Clicked.Add(this, [this] { SetAddSlotCount(_addSlotCount + Step); });
        _addSlotCountDownBtn->Clicked.Add(this, [this] { SetAddSlotCount(_addSlotCount - Step); });
        _addBtn->Clicked.Add(this, [this] {
            // A count of 0 means the bag is full, and nothing is sent.
            if (_addSlotCount != 0)
                Message::Send(ClickBtnAddSlotDeciedMsg{.SlotCount = _addSlotCount, .TotalPrice = _totalPrice});
        });
    }

    void OnEnter() override
    {
        _currSlotCntTxt->SetText(std::to_string(SlotCount()));
        SetAddSlotCount(Step);
    }

    void SetAddSlotCount(int count)
    {
        // Caps the choice at the room left and turns off the button that would leave the range.
        // With a Step of 5 and 10 slots left, the count goes from 5 to 10, where Up goes dead, and
        // back to 5, where Down does. With no room left it is 0 and both are off.
        const int most = Constants::MAX_SLOT_CNT - SlotCount();
        _addSlotCount = std::min(count, most);
        _addSlotCountUpBtn->SetInteractable(_addSlotCount < most);
        _addSlotCountDownBtn->SetInteractable(_addSlotCount > Step);
        _addSlotCountTxt->SetText(Format("(+ {0})", _addSlotCount));
        Message::Send(ClickBtnSlotAddCountMsg{.Count = _addSlotCount / Step});
    }

    void OnSetAddSlotPrice(const SetAddSlotPriceMsg& msg)
    {
        _totalPrice = msg.Price;
        _priceDiamondTxt->SetText(std::to_string(_totalPrice));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Text> _currSlotCntTxt{this, "_currSlotCntTxt"};
    Bound<Text> _addSlotCountTxt{this, "_addSlotCountTxt"};
    Bound<Button> _addSlotCountUpBtn{this, "_addSlotCountUpBtn"};
    Bound<Button> _addSlotCountDownBtn{this, "_addSlotCountDownBtn"};
    Bound<Text> _priceDiamondTxt{this, "_priceDiamondTxt"};
    Bound<Button> _addBtn{this, "_addBtn"};
    int _addSlotCount = 0;
    int _totalPrice = 0;
};

VELK_COMPONENT(AddInventorySlotPopup);
