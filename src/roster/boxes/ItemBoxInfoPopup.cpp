/*
 * Fills the popup from one stack and picks the buttons by its kind and by how many may be opened.
 * The init message stores the stack and the batch size, which the open buttons read when tapped
 * and send on in ClickOpenBoxBtnMsg. Nothing is opened here; that is left to the receiver of the
 * message.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "data/Models.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roster/boxes/Boxes.h"
#include "roster/boxes/Messages.h"

// The details of a stack, with the buttons that open it if it is one of boxes.
class ItemBoxInfoPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&ItemBoxInfoPopup::OnInitItemBoxInfoPopup); }

    void OnLoadComplete() override
    {
        _openBoxBtn->Clicked.Add(this, [this] { Open(1); });
        // Captures this rather than the number, so a handler added once on load still uses the
        // batch size of the latest init message.
        _multiOpenBtn->Clicked.Add(this, [this] { Open(_boxCnt); });
        for (Button* button : {&*_closeBtn, &*_exitBtn})
            button->Clicked.Add(this, [] { PopupManager::ExitPopup<ItemBoxInfoPopup>(); });
    }

    void OnExit() override { _itemImg->SetSprite(nullptr); }

    void OnInitItemBoxInfoPopup(const InitItemBoxInfoPopupMsg& msg)
    {
        // The stack must not be null, as its code is read straight away.
        _currBoxItemData = msg.GeneralItemData;
        const int code = _currBoxItemData->Code;
        SetItemName(Util::GetLocalizingText(Models::Items().ItemCodeToNameCode(code)));
        SetItemImage(Models::Items().ItemCodeToIcon(code));
        _itemCountTxt->SetText(Format("+ {0}", msg.OpenMaxBoxCount));

        const eGeneralKind kind = _currBoxItemData->KindID();
        const bool isBox =
            kind == eGeneralKind::EquipBox || kind == eGeneralKind::WealthBox || kind == eGeneralKind::CraftingBox;
        // Anything but a box, or a box with none to open, gets the exit button in place of the
        // open buttons.
        const bool canOpen = isBox && msg.OpenMaxBoxCount > 0;
        // Caps the batch: 37 openable boxes give 10, while 4 give 4.
        _boxCnt = std::min(msg.OpenMaxBoxCount, Boxes::MostAtOnce);
        _exitBtn->SetActive(!canOpen);
        _openBoxBtn->SetActive(canOpen);
        // A batch of one would only repeat the single button, and a ten-draw box is opened alone
        // however many are left.
        _multiOpenBtn->SetActive(canOpen && _boxCnt > 1 && !Boxes::IsTenDraw(code));
        _multiOpenTxt->SetText(Boxes::MultiOpenText(_boxCnt));
    }

    void SetItemName(std::string name) { _itemNameTxt->SetText(std::move(name)); }
    void SetItemImage(std::string_view icon) { _itemImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, icon)); }
    void Open(int count) { Message::Send(ClickOpenBoxBtnMsg{.GeneralItemData = _currBoxItemData, .UseCount = count}); }

    Bound<Text> _itemNameTxt{this, "_itemNameTxt"};
    Bound<Image> _itemImg{this, "_itemImg"};
    Bound<Text> _itemCountTxt{this, "_itemCountTxt"};
    Bound<Button> _openBoxBtn{this, "_openBoxBtn"};
    Bound<Button> _multiOpenBtn{this, "_multiOpenBtn"};
    Bound<Text> _multiOpenTxt{this, "_multiOpenTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _exitBtn{this, "_exitBtn"};
    GeneralItemPtr _currBoxItemData;
    int _boxCnt = 0;
};

VELK_COMPONENT(ItemBoxInfoPopup);
