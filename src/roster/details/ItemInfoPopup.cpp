/*
 * Fills the lines that describe a piece of equipment and, if a worn piece is given, adds how far
 * each value differs from it. Init clears the old lines, then sets picture, name, text and set
 * panel, and last takes option rows from the pool, main value first. DifferenceTo finds the number
 * and DifferenceText colours it.
 */
#include "roster/details/ItemInfoPopup.h"

#include "data/Models.h"
#include "data/Util.h"

VELK_COMPONENT(OptionInfo);

namespace {

float ToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

std::string MainLine(const EquipItemData& selected, const EquipItemData* worn)
{
    // The number is padded to two digits, so an id of 5 gives item_option_info_105.
    const std::string key = fmt::format("item_option_info_1{:02}", ToInt(selected.TargetStatudID));
    std::string line = "<color=lime>" + Util::GetLocalizingText(key, selected.TotalValue()) + "</color>";
    // Totals are compared only when both pieces raise the same stat.
    if (worn && worn->TargetStatudID == selected.TargetStatudID)
        line += DifferenceText(static_cast<float>(selected.TotalValue() - worn->TotalValue()));
    return line;
}

} // namespace

std::string DifferenceText(float difference)
{
    if (difference == 0)
        return "<color=gray> (-)</color>";
    return Format("<color={0}> ({1:+#0.##;-#0.##;0})</color>", difference > 0 ? "green" : "red", difference);
}

float DifferenceTo(const OptionData& option, const std::vector<OptionData>& worn)
{
    const auto same = std::ranges::find_if(worn, [&](const OptionData& other) {
        return other.OptionCategory == option.OptionCategory && other.OptionKind == option.OptionKind;
    });
    // Both sides are rounded before subtracting, so values that look alike at two decimals differ
    // by exactly 0 and get the grey dash: 1.231 and 1.229 both become 1.23.
    return same == worn.end() ? option.Value : ToHundredths(option.Value) - ToHundredths(same->Value);
}

void OptionInfo::Enter(const OptionData& option, float difference, bool showDifference)
{
    const std::string key = fmt::format("item_option_info_{}{:02}", ToInt(option.OptionCategory), option.OptionKind);
    Enter(Util::GetLocalizingText(key, option.Value) + (showDifference ? DifferenceText(difference) : ""));
}

void OptionInfo::Enter(std::string text)
{
    _infoTxt->SetText(std::move(text));
    SetActive(true);
}

std::string_view ItemInfoPopup::RankTypeTxtColor(eItemRank rank)
{
    switch (rank) {
    case eItemRank::Magic: return "rankMagic";
    case eItemRank::Rare: return "rankRare";
    case eItemRank::Unique: return "rankUnique";
    default: return "rankNormal";
    }
}

void ItemInfoPopup::Init(const EquipItemData& selected, const EquipItemData* worn)
{
    // Has to run before the set panel's Init, since it also hides that panel's rows.
    HideLines();
    _itemInfo->InitEquipItem(selected, ItemDataModel::IsSetItem(selected.Code));
    SetItemName(Util::GetLocalizingText(Models::Items().ItemCodeToNameCode(selected.Code)));
    SetItemInfoTxt(Util::GetLocalizingText(Models::Items().ItemCodeToInfo(selected.Code)));
    _setItemPannel->Init(selected.Code);
    SetOptionInfo(MainLine(selected, worn));
    SetItemOptionList(selected.OptionDataList, worn ? &worn->OptionDataList : nullptr);
}

void ItemInfoPopup::HideLines()
{
    _optionInfoList.HideAll();
    _setItemPannel->Exit();
}

void ItemInfoPopup::SetItemOptionList(const std::vector<OptionData>& selected, const std::vector<OptionData>* worn)
{
    // Walks the selected piece's options only; one that just the worn piece has gets no line. A
    // null worn list leaves the differences out.
    for (const OptionData& option : selected)
        GetOptionInfo().Enter(option, worn ? DifferenceTo(option, *worn) : 0, worn != nullptr);
}
