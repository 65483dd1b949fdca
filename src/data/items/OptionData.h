#pragma once

#include "data/Constants.h"
#include "data/Enums.h"

#include <map>

namespace Velk::Mobile {

// One bonus of a piece of equipment or of a set. Its digit, category * 100 + kind, names it in tables and texts.
struct OptionData {
    bool operator==(const OptionData&) const = default;

    eOptionCategory OptionCategory = eOptionCategory::Stat;
    int OptionKind = 0;
    int Digit = 0;
    float Value = 0;
};

// Summed bonuses by kind, and those by category. The kinds of the category Stat are the stat ids.
using OptionKindTotals = std::map<int, float>;
using OptionTotals = std::map<eOptionCategory, OptionKindTotals>;

// An option code is the option's digit followed by the rank of the item it was rolled for.
constexpr eOptionCategory OptionCodeToCategory(int optionCode)
{
    return static_cast<eOptionCategory>(optionCode / Constants::DIGIT_OPTION_CATEGORY);
}

constexpr bool HasFractionalValue(int optionCode)
{
    return OptionCodeToCategory(optionCode) == eOptionCategory::Movement;
}

// The total of one kind, given as a member of its enumeration or as a number; 0 when nothing adds to it.
template <class Kind>
float GetOptionTotal(const OptionTotals& totals, eOptionCategory category, Kind kind)
{
    const auto kinds = totals.find(category);
    if (kinds == totals.end())
        return 0;
    const auto total = kinds->second.find(static_cast<int>(kind));
    return total == kinds->second.end() ? 0 : total->second;
}

} // namespace Velk::Mobile
