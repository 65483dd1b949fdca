/*
 * Shows the equipment set an item belongs to, as two lists of pooled LayoutItem rows: the set's
 * name with its members, and the bonus of each tier. Init looks up the set code and fills both
 * lists, or hides the panel if there is none. It doesn't clear earlier rows, so Exit has to run
 * between two calls of Init.
 */
#include "roster/details/SetItemPannel.h"

#include "core/atlas/AtlasManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "roster/cells/ItemInfo.h"

VELK_COMPONENT(LayoutItem);
VELK_COMPONENT(SetItemPannel);

void LayoutItem::Enter(int itemCode, bool isActive)
{
    // The same grey as DisableColor, so that a dimmed icon matches its text.
    constexpr Color Dimmed{0x60 / 255.f, 0x60 / 255.f, 0x60 / 255.f};
    const std::string icon =
        ItemInfo::KindIconSprName(Util::ItemCodeToCategory(itemCode), Util::ItemCodeToKindNum(itemCode));
    _iconImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, icon));
    _circleImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, isActive ? "item_circle_set" : "item_circle_normal"));
    _iconImg->SetColor(isActive ? Colors::White : Dimmed);
    SetText(Util::GetLocalizingText(Models::Items().ItemCodeToNameCode(itemCode)), isActive);
    // Brings the icon back on a row that last held only text or a gap.
    _iconGo->SetActive(true);
}

void LayoutItem::EnterTextOnly(std::string_view text, bool isActive)
{
    _iconGo->SetActive(false);
    SetText(text, isActive);
}

void LayoutItem::EnterEmpty()
{
    _iconGo->SetActive(false);
    _mainTxt->SetActive(false);
}

void LayoutItem::SetText(std::string_view text, bool isActive)
{
    _mainTxt->SetText(fmt::format("<color={}>{}</color>", isActive ? AbleColor : DisableColor, text));
    // Undoes EnterEmpty, which hides the text of a reused row.
    _mainTxt->SetActive(true);
}

// Only tier rows are resized; member rows come from another pool and keep their template's size.
void LayoutItem::SetSize() { _mainTxt->GetNode().Get<Widget>().SetSize({692, 50}); }

bool SetItemPannel::Init(int itemCode)
{
    int setCode = 0;
    const bool isSet = ItemDataModel::ItemCodeToSetCode(itemCode, setCode);
    if (isSet) {
        SetConfig(setCode);
        SetOption(setCode);
    }
    SetActive(isSet);
    return isSet;
}

void SetItemPannel::Exit()
{
    _memberRows.HideAll();
    _tierRows.HideAll();
}

void SetItemPannel::SetConfig(int setCode)
{
    const std::string name = Util::GetLocalizingText(fmt::format("set_name_{:02}", setCode));
    _memberRows.Take(*_configRtm).EnterTextOnly("[" + name + "]", true);
    // A blank row parts the name from the members.
    _memberRows.Take(*_configRtm).EnterEmpty();
    for (const int code : Models::Items().SetItemAdmin().GetItemCodeList(setCode))
        _memberRows.Take(*_configRtm).Enter(code, Util::CheckEquipSetItem(code));
}

void SetItemPannel::SetOption(int setCode)
{
    const int wornCount = CharacterDataModel::ActiveSetOptionCount(Models::CurrentHero(), setCode);
    for (const auto& [tier, options] : Models::Items().SetItemAdmin().GetSetOptionDataAll(setCode)) {
        // Only the first option of a tier is shown, so a tier's list must not be empty.
        const OptionData& option = options.front();
        const std::string count = Util::GetLocalizingText(fmt::format("set_setcount_{}", tier));
        const std::string bonus =
            Util::GetLocalizingText(fmt::format("item_option_info_{}", option.Digit), option.Value);
        LayoutItem& row = _tierRows.Take(*_infoRtm);
        row.SetSize();
        // A tier lights up once the count reaches it: with 3, tiers 2 and 3 are lit and 4 stays
        // grey.
        row.EnterTextOnly(fmt::format("{} - {}", count, bonus), wornCount >= tier);
    }
}
