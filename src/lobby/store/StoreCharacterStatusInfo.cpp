#include "lobby/store/StoreCharacterStatusInfo.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"

namespace {

// By eCharacterStatusID. Defence and attack range have no short form.
constexpr std::array ShortLabels{"HP", "ATK", "", "ATS", "", "RAN", "SPD", "CRI"};

} // namespace

VELK_COMPONENT(StoreCharacterStatusInfo);

void StoreCharacterStatusInfo::Configure(Fields& fields) { fields.Read("statID", _statID); }

void StoreCharacterStatusInfo::SetStatInfo(eCharacterStatusID statID)
{
    _statusIDImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, "icon_stats_" + ToLower(EnumName(statID))));
    _statusIDTxt->SetText(ShortLabels.at(ToInt(statID)));
}

void StoreCharacterStatusInfo::SetStatValue(eCharacterID characterID, float value)
{
    _statValueTxt->SetText(ToText(value));
    const float maximum = Util::GetStatMaxValueAtLev1(characterID, _statID);
    _statValueSd->SetValue(maximum > 0 ? value / maximum : 0);
}
