/*
 * Shows the three popups of the guided lobby's equipment lesson: an item that can be put on, a box
 * that can be opened, and the items that came out of it. Each is filled by its own init message
 * and keeps what its buttons need. The buttons change nothing themselves but send a message with
 * the stored item. Each popup also answers requests for a guide position, so that the guide can
 * point at the right button.
 */
#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "core/registries/PopupManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roster/boxes/Messages.h"
#include "roster/cells/ItemInfo.h"
#include "roster/details/ItemInfoPopup.h"
#include "roster/details/Messages.h"
#include "tutorial/GuidePosition.h"
#include "tutorial/lobby/Messages.h"

// A piece of equipment in the guided lobby. All that can be done with it is to put it on.
class TutorialItemInfoPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&TutorialItemInfoPopup::OnInitTutorialItemInfoPopup); }
    void AddMessage() override { Listen(&TutorialItemInfoPopup::OnRequestTutorialGuidePos); }
    void OnExit() override { _optionInfoList.HideAll(); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<TutorialItemInfoPopup>(); });
        // The item is read when the button is clicked, not when the handler is added, so one
        // handler serves whatever item was shown last.
        _wearBtn->Clicked.Add(this, [this] { Message::Send(ClickBtnWearMsg{.EquipItemData = _equipItemData}); });
    }

    void OnInitTutorialItemInfoPopup(const InitTutorialItemInfoPopupMsg& msg)
    {
        // Rows are pooled, so those of the previous item must be hidden before new ones are taken.
        _optionInfoList.HideAll();
        _equipItemData = msg.SelectEquipItemData;
        _isWear = msg.IsWear;
        // A null item gets the empty view, and nothing below may run, because it dereferences the
        // item.
        if (!_equipItemData)
            return _itemInfo->InitEmpty();

        const EquipItemData& item = *_equipItemData;
        const ItemDataModel& items = Models::Items();
        _itemInfo->InitEquipItem(item, ItemDataModel::IsSetItem(item.Code));
        _itemNameTxt->SetText("<color=white>" + Util::GetLocalizingText(items.ItemCodeToNameCode(item.Code)) +
                              "</color>");
        _itemInfoTxt->SetText(Util::GetLocalizingText(items.ItemCodeToInfo(item.Code)));
        _backgroundImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, "item_rank_popup_" + ToLower(EnumName(item.Rank))));
        // The extra outline is switched both ways, so it doesn't linger when a lower rank follows
        // a unique item.
        _unipueOutLindImg->SetActive(item.Rank == eItemRank::Unique);

        // Null when nothing is worn. The rows then show plain values, and the last argument below
        // tells them that there is no comparison.
        const EquipItemData* worn = msg.WearEquipItemData.get();
        // Taken first so that the main stat gets the first row, ahead of the options.
        _optionInfoList.Take(*_itemOptionListTr).Enter(MainLine(item, worn));
        for (const OptionData& option : item.OptionDataList)
            _optionInfoList.Take(*_itemOptionListTr)
                .Enter(option, worn ? DifferenceTo(option, worn->OptionDataList) : 0, worn != nullptr);
        // The button shows only if both conditions hold: the item isn't worn yet and the message
        // marks it as IsSyncWeapon.
        _wearBtn->SetActive(!_isWear && msg.IsSyncWeapon);
    }

    // Builds the main stat's text. The difference is added only if both pieces raise the same
    // stat: 30 against a worn 20 is compared as 10, while different stats can't be compared and
    // get no difference.
    static std::string MainLine(const EquipItemData& item, const EquipItemData* worn)
    {
        std::string line = fmt::format("{} +{}", item.TargetStatudID, item.TotalValue());
        if (!worn || worn->TargetStatudID != item.TargetStatudID)
            return line;
        return line + DifferenceText(static_cast<float>(item.TotalValue() - worn->TotalValue()));
    }

    void OnRequestTutorialGuidePos(const RequestTutorialGuidePosMsg& msg)
    {
        using enum eTutorialGuidePos;
        // Five lessons, one for each kind of equipment, all point at the same button. The reply
        // repeats the requested position so that the guide knows which one was answered.
        constexpr std::array Guides{WeaponItemInfoPopupWearBtn, HelmetItemInfoPopupWearBtn, BodyItemInfoPopupWearBtn,
                                    ShoesItemInfoPopupWearBtn, GlovesItemInfoPopupWearBtn};
        // The position is sent after a delay of 0.2, unlike the box popup, which answers at once.
        if (std::ranges::count(Guides, msg.TutorialGuide) > 0)
            StartRoutine(SendGuidePositionAfter(0.2f, msg.TutorialGuide, *_wearBtn));
    }

    Bound<Image> _backgroundImg{this, "_backgroundImg"};
    Bound<Node> _unipueOutLindImg{this, "_unipueOutLindImg"};
    Bound<Text> _itemNameTxt{this, "_itemNameTxt"};
    Bound<Text> _itemInfoTxt{this, "_itemInfoTxt"};
    Bound<ItemInfo> _itemInfo{this, "_itemInfo"};
    Bound<Node> _itemOptionListTr{this, "_itemOptionListTr"};
    Bound<Button> _wearBtn{this, "_wearBtn"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    // Holds the main line and the option rows; they are reused from one item to the next.
    RowPool<OptionInfo> _optionInfoList{OptionInfo::Path};
    EquipItemPtr _equipItemData;
    bool _isWear = false;
};

// A box in the guided lobby, opened one at a time.
class TutorialItemBoxInfoPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&TutorialItemBoxInfoPopup::OnInitItemBoxInfoPopup); }
    void AddMessage() override { Listen(&TutorialItemBoxInfoPopup::OnRequestTutorialGuidePos); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<TutorialItemBoxInfoPopup>(); });
        // One click opens exactly one box, however many the item stands for.
        _openBoxBtn->Clicked.Add(
            this, [this] { Message::Send(ClickOpenBoxBtnMsg{.GeneralItemData = _itemData, .UseCount = 1}); });
    }

    void OnInitItemBoxInfoPopup(const InitItemBoxInfoPopupMsg& msg)
    {
        // The item must not be null: its code is read on the next line, and the button sends it on
        // later.
        _itemData = msg.GeneralItemData;
        _itemImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, Models::Items().ItemCodeToIcon(_itemData->Code)));
        _openBoxBtn->SetActive(true);
    }

    void OnRequestTutorialGuidePos(const RequestTutorialGuidePosMsg& msg)
    {
        if (msg.TutorialGuide == eTutorialGuidePos::ItemBoxInfoPopupOpenBtn)
            SendGuidePosition(msg.TutorialGuide, *_openBoxBtn);
    }

    Bound<Image> _itemImg{this, "_itemImg"};
    Bound<Button> _openBoxBtn{this, "_openBoxBtn"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    GeneralItemPtr _itemData;
};

// What came out of that box. Closing it is left to the guide that points at its button.
class TutorialOpenBoxItemListPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&TutorialOpenBoxItemListPopup::OnInitOpenBoxItemListPopup); }
    void AddMessage() override { Listen(&TutorialOpenBoxItemListPopup::OnRequestTutorialGuidePos); }
    // Cells are released on closing as well as before a refill, so none keeps an item from the box
    // before.
    void OnExit() override { std::ranges::for_each(_itemSlotList, &ItemSlot::Exit); }

    void OnInitOpenBoxItemListPopup(const InitOpenBoxItemListPopupMsg& msg)
    {
        std::ranges::for_each(_itemSlotList, &ItemSlot::Exit);
        for (const EquipItemPtr& item : msg.EquipItemList) {
            ItemSlot& cell = _itemSlotList.Take(*_itemListTr);
            // A cell is initialised before it is given an item, since it may come back from the
            // pool with earlier use behind it.
            cell.Init();
            // The empty callback means that tapping a cell triggers nothing from here.
            cell.EnterEquip(item, /*isWear=*/false, {});
        }
    }

    void OnRequestTutorialGuidePos(const RequestTutorialGuidePosMsg& msg)
    {
        // Waits longer than the item popup does, 1.2 against 0.2, before the guide is told where
        // the button is.
        if (msg.TutorialGuide == eTutorialGuidePos::OpenBoxItemListPopupCloseBtn)
            StartRoutine(SendGuidePositionAfter(1.2f, msg.TutorialGuide, *_closeBtn));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Node> _itemListTr{this, "_itemListTr"};
    RowPool<ItemSlot> _itemSlotList{ItemSlot::Path};
};

VELK_COMPONENT(TutorialItemInfoPopup);
VELK_COMPONENT(TutorialItemBoxInfoPopup);
VELK_COMPONENT(TutorialOpenBoxItemListPopup);
