/*
 * Compares a worn piece of equipment with a selected one in a list of pooled rows.
 * InitItemComparePopupMsg drives it: OnInitItemComparePopup shows both pieces, then takes rows one
 * after another in display order, first the base value and then the options. A row works out the
 * difference, its colour and its arrow from the two numbers it is given. The selected piece stays
 * in _selectItemData until OnExit, because the equip button sends it on.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "roster/cells/ItemInfo.h"
#include "roster/details/Messages.h"

// One row of a comparison: a section's title, or one value of both pieces with the difference.
class CompareItem final : public WidgetPart {
public:
    void EnterTitlePanel(std::string_view title)
    {
        _titleTxt->SetText(Util::GetLocalizingText(title));
        ShowPanel(true);
    }

    // The difference is selected minus worn. Its text has no sign, so colour and arrow carry the
    // direction: worn 10 and selected 15 give 5 in green with the up arrow, worn 12 and selected 9
    // give 3 in red with the down arrow.
    void EnterInfoPanel(float worn, float selected, std::string_view labelKey)
    {
        _equipItemValueTxt->SetText(ValueText(worn));
        _selectItemValueTxt->SetText(ValueText(selected));
        _optionTxt->SetText(Util::GetLocalizingText(labelKey));

        const float delta = selected - worn;
        _deltaTxt->SetText(ValueText(std::abs(delta)));
        _deltaTxt->SetColor(delta == 0 ? Colors::White : delta > 0 ? Colors::Green : Colors::Red);
        // Equal values also pick the down arrow here, but the SetActive call below hides it.
        _arrowImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, delta > 0 ? "ranking_arrow_up" : "ranking_arrow_down"));
        _arrowImg->SetActive(delta != 0);
        ShowPanel(false);
    }

private:
    // Zero or less becomes a dash, which covers both an option that one piece lacks and a
    // difference of 0.
    static std::string ValueText(float value) { return value > 0 ? Util::FloatToString(value) : "-"; }

    // Sets both panels each time, as a pooled row may have shown the other kind before.
    void ShowPanel(bool isTitle)
    {
        _titlePanel->SetActive(isTitle);
        _infoPanel->SetActive(!isTitle);
    }

    Bound<Node> _titlePanel{this, "_titlePanel"};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Node> _infoPanel{this, "_infoPanel"};
    Bound<Text> _optionTxt{this, "_optionTxt"};
    Bound<Text> _equipItemValueTxt{this, "_equipItemValueTxt"};
    Bound<Text> _selectItemValueTxt{this, "_selectItemValueTxt"};
    Bound<Text> _deltaTxt{this, "_deltaTxt"};
    Bound<Image> _arrowImg{this, "_arrowImg"};
};

// Puts the worn piece and another side by side, value by value.
class ItemComparePopup final : public APopup {
    struct Values {
        float Worn = 0;
        float Selected = 0;
    };

    void AddInitializeMessage() override { Listen(&ItemComparePopup::OnInitItemComparePopup); }

    void OnLoadComplete() override
    {
        // OnExit resets _selectItemData, so the message has to go out before the popup exits. For
        // that reason this handler is added ahead of the closing one that the loop gives to the
        // same button.
        _equipBtn->Clicked.Add(this, [this] { Message::Send(ClickBtnWearMsg{.EquipItemData = _selectItemData}); });
        for (Button* button : {&*_closeBtn, &*_okBtn, &*_equipBtn})
            button->Clicked.Add(this, [] { PopupManager::ExitPopup<ItemComparePopup>(); });
    }

    void OnEnter() override { _scroll->SetPosition(0); }

    void OnExit() override
    {
        _itemList.HideAll();
        _selectItemData.reset();
    }

    void OnInitItemComparePopup(const InitItemComparePopupMsg& msg)
    {
        // Both pointers are dereferenced at once, so the sender must set both.
        const EquipItemData& worn = *msg.EquipItemData;
        const EquipItemData& selected = *msg.SelectItemData;
        ShowPiece(worn, *_equipItemInfo, *_equipItemNameTxt);
        ShowPiece(selected, *_selectItemInfo, *_selectItemNameTxt);
        _selectItemData = msg.SelectItemData;

        // Drops the rows of an earlier message, so a second one replaces the list instead of
        // extending it.
        _itemList.HideAll();
        GetItem().EnterTitlePanel("baseoption");
        // The worn piece alone decides the label that stands over both totals.
        const bool isWeapon = worn.Categroy == eItemCategory::Weapon;
        GetItem().EnterInfoPanel(static_cast<float>(worn.TotalValue()), static_cast<float>(selected.TotalValue()),
                                 isWeapon ? "item_option_info_101_c" : "item_option_info_100_c");
        AddOptionRows(worn, selected);
        _equipBtn->SetActive(msg.IsActiveEquipBtn);
    }

    static void ShowPiece(const EquipItemData& piece, ItemInfo& picture, Text& name)
    {
        picture.InitEquipItem(piece, ItemDataModel::IsSetItem(piece.Code));
        name.SetText(Util::GetLocalizingText(Models::Items().ItemCodeToNameCode(piece.Code)));
    }

    void AddOptionRows(const EquipItemData& worn, const EquipItemData& selected)
    {
        // Merges both option lists by Digit. An option found on one piece only keeps the default 0
        // on the other side, and a Digit repeated within one list keeps its last value.
        std::map<int, Values> valuesByDigit;
        for (const OptionData& option : worn.OptionDataList)
            valuesByDigit[option.Digit].Worn = option.Value;
        for (const OptionData& option : selected.OptionDataList)
            valuesByDigit[option.Digit].Selected = option.Value;

        // The map walks the digits in ascending order, so the options of one hundred stand
        // together. Extracting a title removes it, which puts it above the first row of its group
        // only: digits 101, 103 and 601 give addoption, two rows, killeffect, one row. Other
        // hundreds get no title.
        std::map<int, std::string_view> titlesToCome{{1, "addoption"}, {6, "killeffect"}};
        for (const auto& [digit, values] : valuesByDigit) {
            if (const auto title = titlesToCome.extract(digit / 100))
                GetItem().EnterTitlePanel(title.mapped());
            GetItem().EnterInfoPanel(values.Worn, values.Selected, fmt::format("item_option_info_{}_c", digit));
        }
    }

    CompareItem& GetItem() { return _itemList.Take(*_contentRtm); }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _okBtn{this, "_okBtn"};
    Bound<Button> _equipBtn{this, "_equipBtn"};
    Bound<ItemInfo> _equipItemInfo{this, "_equipItemInfo"};
    Bound<Text> _equipItemNameTxt{this, "_equipItemNameTxt"};
    Bound<ItemInfo> _selectItemInfo{this, "_selectItemInfo"};
    Bound<Text> _selectItemNameTxt{this, "_selectItemNameTxt"};
    Bound<ScrollView> _scroll{this, "_scroll"};
    Bound<Node> _contentRtm{this, "_contentRtm"};
    RowPool<CompareItem> _itemList{"2D/Details/CompareItem"};
    EquipItemPtr _selectItemData;
};

VELK_COMPONENT(CompareItem);
VELK_COMPONENT(ItemComparePopup);
