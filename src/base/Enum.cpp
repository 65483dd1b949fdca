/*
 * Reads an enumeration's declaration text into a table of names and values, numbering members as
 * the language does, and searches it in both directions.
 */
#include "base/Enum.h"

#include "base/Log.h"
#include "base/Strings.h"

#include <algorithm>

namespace Velk {

// The names are views into the declaration, which must outlive the table. "None = -1, Win, Lose"
// gives -1, 0 and 1.
EnumTable::EnumTable(std::string_view declaration)
{
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(entry, '=');
        if (sides.size() == 2) {
            const std::optional<int> value = ParseInt(sides[1]);
            if (!value)
                Fatal("The value in \"{}\" is not a decimal literal", entry);
            next = *value;
        }
        if (const std::string_view name = Trim(sides[0]); !name.empty())
            _members.push_back({name, next++});
    }
}

std::string_view EnumTable::NameOf(int value) const
{
    // Where members share a value, the first declared gives the name.
    const auto member = std::ranges::find(_members, value, &Member::Value);
    return member == _members.end() ? std::string_view() : member->Name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name, eLetterCase letterCase) const
{
    // The exact match goes first, so names that differ only in case stay distinct.
    auto member = std::ranges::find(_members, name, &Member::Name);
    if (member == _members.end() && letterCase == eLetterCase::Ignore)
        member = std::ranges::find_if(_members, [name](const Member& m) { return EqualsIgnoringCase(m.Name, name); });
    return member == _members.end() ? std::nullopt : std::optional(member->Value);
}

} // namespace Velk
