#pragma once

#include "data/ADataModel.h"
#include "data/items/OptionData.h"

namespace Velk::Mobile {

// Decodes options from their stored text.
class OptionDataModel final : public ADataModel {
public:
    // An item's entry, such as "1013_25". Nothing unless it has exactly two pieces.
    static std::optional<OptionData> CreateOptionDataByOptionCode(std::string_view entry);
    // A set bonus, such as "101_25".
    static OptionData CreateOptionDataByOptionDigit(std::string_view entry);
};

} // namespace Velk::Mobile
