/*
 * Looks up display texts by code or key in the Korean or English half of one table. The language
 * and the table are chosen on loading, which must come before a lookup, and a later change of the
 * configured language has no effect until the next load.
 */
#include "data/text/LocalizingDataModel.h"

#include "core/Config.h"
#include "data/Util.h"
#include "data/tables/MiscTables.h"
#include "data/text/LocalzingCode.h"

namespace Velk::Mobile {

void LocalizingDataModel::OnLoad()
{
    _currCountryCode = Config::Get().CurrLanguage == eLanguage::Korean ? eCountyCode::kr : eCountyCode::en;
    _localizingSO = &Util::GetTableAsset<LocalizingSO>();
    SetLoadComplete();
}

std::string LocalizingDataModel::CodeToString(eLocalzingCode code) const
{
    const int index = ToInt(code);
    // A code outside the key list gives an empty string instead of reading past its end.
    const bool isMember = index >= 0 && index < std::ssize(LocalzingKeys);
    const std::string* text = isMember ? FindText(LocalzingKeys[index]) : nullptr;
    return text ? *text : std::string();
}

std::string LocalizingDataModel::CodeToString(std::string_view key) const
{
    const std::string* text = FindText(key);
    return text ? *text : CodeToString(eLocalzingCode::none);
}

const std::string* LocalizingDataModel::FindText(std::string_view key) const
{
    return (_currCountryCode == eCountyCode::kr ? _localizingSO->KrDatas : _localizingSO->EnDatas).Find(key);
}

} // namespace Velk::Mobile
