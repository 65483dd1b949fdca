#pragma once

#include "base/Json.h"
#include "base/Result.h"
#include "base/TypeName.h"

#include <span>
#include <variant>

namespace Velk::Mobile {

enum class eWritten { Always, UnlessEmpty, Never };

// What a text column holds, where not any text will do: whole numbers, or options (a code and a value joined by an
// underscore), each followed by a comma.
enum class eStoredText { Any, Numbers, Options };

bool IsReadable(std::string_view text, eStoredText holds);

// A stored column and the member of a row record that holds it. A record lists its columns once, in a static Layout().
template <class Row>
struct Column {
    const char* Name;
    std::variant<int Row::*, bool Row::*, std::string Row::*> Member;
    eWritten Written = eWritten::Always;
    eStoredText Holds = eStoredText::Any;
};

template <class Row>
using Columns = std::span<const Column<Row>>;

// False, leaving the target alone, when the value is of another type or out of range.
bool ReadColumn(const Json& value, int& target);
bool ReadColumn(const Json& value, bool& target);
bool ReadColumn(const Json& value, std::string& target);

template <class Row>
Json WriteRow(const Row& row)
{
    Json param = Json::object();
    for (const Column<Row>& column : Row::Layout()) {
        Json value = std::visit([&](auto member) { return Json(row.*member); }, column.Member);
        // Compared with "", as nlohmann's empty() is false for every string.
        if (column.Written == eWritten::Always ||
            (column.Written == eWritten::UnlessEmpty && value != "")) // NOLINT(readability-container-size-empty)
            param[column.Name] = std::move(value);
    }
    return param;
}

// Columns that the record does not know are skipped; members without a column keep their initial values.
template <class Row>
Result<Row> ReadRow(const Json& stored)
{
    if (!stored.is_object())
        return Fail("A row must be an object");
    Row row;
    for (const Column<Row>& column : Row::Layout()) {
        const auto value = stored.find(column.Name);
        if (value == stored.end() || value->is_null())
            continue;
        if (!std::visit([&](auto member) { return ReadColumn(*value, row.*member); }, column.Member))
            return Fail("The column {} of {} holds a value of the wrong type", column.Name, ShortTypeName<Row>());
        if (const auto* text = std::get_if<std::string Row::*>(&column.Member);
            text && !IsReadable(row.**text, column.Holds))
            return Fail("The column {} of {} holds \"{}\", which cannot be read", column.Name, ShortTypeName<Row>(),
                        row.**text);
    }
    return row;
}

} // namespace Velk::Mobile
