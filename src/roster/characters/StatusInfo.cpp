/*
 * Shows one stat as an icon, a short label, its value and the equipment bonus in brackets.
 * Entering with a hero works out both numbers and hands them as text to the other Enter, which
 * stores the bonus. Later previews through SetStatText replace only the value and reuse that
 * bonus.
 */
#include "roster/characters/StatusInfo.h"

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "engine/scene/Fields.h"

VELK_COMPONENT(StatusInfo);

// The stat comes from the layout, so one class serves every row.
void StatusInfo::Configure(Fields& fields) { fields.Read("stat", _statID); }

// Adds to the actions already there. Call Unload before loading a row again, or one tap would
// count twice.
void StatusInfo::Load(Action onSum, Action onSub)
{
    _sumBtn->Clicked.Add(this, std::move(onSum));
    _subBtn->Clicked.Add(this, std::move(onSub));
}

void StatusInfo::Unload()
{
    _sumBtn->Clicked.Clear();
    _subBtn->Clicked.Clear();
}

void StatusInfo::Enter(std::string_view value, std::string itemValue, bool canSum)
{
    // Must come before SetStatText, which writes this bonus into the text.
    _itemValueStr = std::move(itemValue);
    SetStatInfo();
    SetStatText(value, false);
    SetActiveSumBtn(canSum);
    SetActiveSubBtn(false);
}

void StatusInfo::Enter(const CharacterInfoData& hero, bool canSum)
{
    // Options of the pieces and of their sets are added up by category first, so the bonus covers
    // both.
    const OptionTotals totals =
        Util::DictionaryPlus(hero.OptionValues, CharacterDataModel::GetSetItemOptionDatas(hero));
    const auto stats = totals.find(eOptionCategory::Stat);
    // A hero without any stat option has no such category, and the bonus is 0.
    const float bonus = stats == totals.end() ? 0 : Util::GetStatusOptionValue(hero, stats->second, _statID, false);
    const float value = CharacterDataModel::GetStatusValueFloat(hero, _statID);
    Enter(Util::FloatToString(value), Util::FloatToString(bonus), canSum);
}

// Value "12" with bonus "3" reads "12  (+ 3)". The value is yellow while it is a preview and white
// once it is stored; the bonus stays lime.
void StatusInfo::SetStatText(std::string_view value, bool isModify)
{
    _currentStatTxt->SetText(Format("<color={0}>{1}</color><color=lime>  (+ {2})</color>",
                                    isModify ? "#fffc00" : "white", value, _itemValueStr));
}

void StatusInfo::SetStatInfo()
{
    _statusIDImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, "icon_stats_" + ToLower(EnumName(_statID))));
    _statusIDTxt->SetText(std::string(SetStatusIDToString()));
}

std::string_view StatusInfo::SetStatusIDToString() const
{
    switch (_statID) {
    case eCharacterStatusID::Hp: return "HP";
    case eCharacterStatusID::Attack: return "ATK";
    case eCharacterStatusID::AttackSpeed: return "ATS";
    case eCharacterStatusID::SightRange: return "RAN";
    case eCharacterStatusID::MoveSpeed: return "SPD";
    case eCharacterStatusID::CriticalPercent: return "CRI";
    default: return "";
    }
}
