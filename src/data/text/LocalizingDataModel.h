#pragma once

#include "base/Format.h"
#include "data/ADataModel.h"
#include "data/Enums.h"

struct LocalizingSO;

namespace Velk::Mobile {

VELK_ENUM(eCountyCode, kr, en);

// The string table in the language that was found at start.
class LocalizingDataModel final : public ADataModel {
public:
    std::string CodeToString(eLocalzingCode code) const;
    // An unknown key gives the text of "none", which is empty.
    std::string CodeToString(std::string_view key) const;

    template <class... Args>
    std::string CodeToStringFormat(std::string_view key, const Args&... values) const
    {
        return Format(CodeToString(key), values...);
    }

private:
    void OnLoad() override;

    const std::string* FindText(std::string_view key) const;

    const LocalizingSO* _localizingSO = nullptr;
    eCountyCode _currCountryCode = eCountyCode::en;
};

} // namespace Velk::Mobile
