/*
 * Shows the wealth gained from boxes and reports each tap in ClickBtnWealthPopupCloseMsg instead
 * of closing itself. The init message leaves behind the box code and the batch size, which the
 * open buttons send back with IsReOpen set. The receiver can thus tell a plain close from a wish
 * to open more.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/Rewards.h"
#include "roster/boxes/Boxes.h"
#include "roster/boxes/Messages.h"

// Shows the gold or diamonds that came out of boxes, and offers the rest of the stack.
class OpenBoxWealthPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&OpenBoxWealthPopup::OnInitOpenBoxWealthPopup); }

    void OnLoadComplete() override
    {
        _openBoxBtn->Clicked.Add(this, [this] { OpenMore(1); });
        _multiOpenBtn->Clicked.Add(this, [this] { OpenMore(_currBoxCount); });
        // Sends the defaults: IsReOpen is false, and the box code and count are zero.
        for (Button* button : {&*_closeBtn, &*_exitBtn})
            button->Clicked.Add(this, [] { Message::Send(ClickBtnWealthPopupCloseMsg{}); });
    }

    void OnExit() override { _wealthImg->SetSprite(nullptr); }

    void OnInitOpenBoxWealthPopup(const InitOpenBoxWealthPopupMsg& msg)
    {
        // Every wealth other than gold gets the diamond icon.
        const char* icon = msg.WealthID == eWealthID::Gold ? "item_icon_gold" : "item_icon_dia";
        _wealthImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, icon));
        _wealthCntTxt->SetText(RewardCountText(msg.AddCount));
        _currBoxItemCode = msg.BoxItemCode;
        // With 25 boxes left the batch is 10, with 3 left it is 3.
        _currBoxCount = std::min(msg.OpenMaxBoxCount, Boxes::MostAtOnce);
        _boxCntTxt->SetText(Format("x {0}  {1}", _currBoxCount, Util::GetLocalizingText("open")));
        // The sender's flag alone decides between the single open button and the exit button; the
        // batch button also needs at least two boxes.
        _openBoxBtn->SetActive(msg.IsReOpen);
        _multiOpenBtn->SetActive(msg.IsReOpen && _currBoxCount > 1);
        _exitBtn->SetActive(!msg.IsReOpen);
    }

    // The count is 1 or the stored batch size, depending on the button. The box travels as a code
    // here, not as a pointer to the stack.
    void OpenMore(int count)
    {
        Message::Send(
            ClickBtnWealthPopupCloseMsg{.IsReOpen = true, .BoxItemCode = _currBoxItemCode, .BoxCount = count});
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Image> _wealthImg{this, "_wealthImg"};
    Bound<Text> _wealthCntTxt{this, "_wealthCntTxt"};
    Bound<Button> _openBoxBtn{this, "_openBoxBtn"};
    Bound<Button> _multiOpenBtn{this, "_multiOpenBtn"};
    Bound<Text> _boxCntTxt{this, "_boxCntTxt"};
    Bound<Button> _exitBtn{this, "_exitBtn"};
    int _currBoxItemCode = 0;
    int _currBoxCount = 0;
};

VELK_COMPONENT(OpenBoxWealthPopup);
