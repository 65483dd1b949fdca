#pragma once

#include "base/Enum.h"
#include "base/Log.h"
#include "base/TypeName.h"

// Members by name, in four forms that differ in what a name that is no member gives.
namespace Velk::Mobile::EnumExtention {

// Ignores letter case; logs and gives 0.
template <NamedEnum T>
T Parse(std::string_view text)
{
    const std::optional<T> member = EnumFromName<T>(text, eLetterCase::Ignore);
    if (!member)
        Log::Error("\"{}\" is no member of {}", text, ShortTypeName<T>());
    return member.value_or(T{});
}

template <NamedEnum T>
T Parse(std::string_view text, bool ignoreCase, T defaultValue)
{
    return EnumFromName<T>(text, ignoreCase ? eLetterCase::Ignore : eLetterCase::Exact).value_or(defaultValue);
}

// Letter case counts; gives 0 without a word.
template <NamedEnum T>
T TryParse(std::string_view text)
{
    return EnumFromName<T>(text).value_or(T{});
}

// Ignores letter case; gives nothing.
template <NamedEnum T>
std::optional<int> TryParseToInt(std::string_view text)
{
    return EnumTable::Of<T>().ValueOf(text, eLetterCase::Ignore);
}

} // namespace Velk::Mobile::EnumExtention
