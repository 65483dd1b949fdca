#pragma once

#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "roster/cells/ItemInfo.h"
#include "roster/details/SetItemPannel.h"

// " (+3)" in green, " (-3)" in red, or a grey dash.
std::string DifferenceText(float difference);
// How much more the option gives than its like on the worn piece; all of it where that has none.
float DifferenceTo(const OptionData& option, const std::vector<OptionData>& worn);

// One line of what a piece of equipment grants.
class OptionInfo final : public WidgetPart {
public:
    static constexpr const char* Path = "2D/Details/OptionInfo";

    void Enter(const OptionData& option, float difference, bool showDifference);
    void Enter(std::string text);
    void Exit() { SetActive(false); }

private:
    Bound<Text> _infoTxt{this, "_infoTxt"};
};

// The base of every popup that describes a piece of equipment. Its template holds 2D/Details/ItemDetails, a title
// named _itemNameTxt and a _closeBtn, which the derived popup binds.
class ItemInfoPopup : public APopup {
public:
    void SetItemName(std::string_view name) { _itemNameTxt->SetText(name); }
    void SetItemInfoTxt(std::string_view info) { _itemInfoTxt->SetText(info); }
    static std::string_view RankTypeTxtColor(eItemRank rank);

protected:
    // Shows the differences to the worn piece, if one is given.
    void Init(const EquipItemData& selected, const EquipItemData* worn);

    void OnLoadComplete() override { OnLoadCompleteCallback(); }
    void OnUnload() override { OnUnloadCallback(); }
    void OnExit() override { HideLines(); }
    virtual void OnLoadCompleteCallback() {}
    virtual void OnUnloadCallback() {}

    Bound<Button> _closeBtn{this, "_closeBtn"};

private:
    void HideLines();
    void SetOptionInfo(std::string text) { GetOptionInfo().Enter(std::move(text)); }
    void SetItemOptionList(const std::vector<OptionData>& selected, const std::vector<OptionData>* worn);
    OptionInfo& GetOptionInfo() { return _optionInfoList.Take(*_itemOptionListTr); }

    Bound<Text> _itemNameTxt{this, "_itemNameTxt"};
    Bound<Text> _itemInfoTxt{this, "_itemInfoTxt"};
    Bound<ItemInfo> _itemInfo{this, "_itemInfo"};
    Bound<Node> _itemOptionListTr{this, "_itemOptionListTr"};
    Bound<SetItemPannel> _setItemPannel{this, "_setItemPannel"};
    RowPool<OptionInfo> _optionInfoList{OptionInfo::Path};
};
