#pragma once

#include "base/Json.h"
#include "base/Result.h"

#include <span>
#include <variant>

namespace Velk::Mobile {

enum class eWritten { Always, UnlessEmpty, Never };

// A stored column and the member of a row record that holds it. A record lists its columns once, in a static Layout().
template <class Row>
struct Column {
    const char* Name;
    std::variant<int Row::*, bool Row::*, std::string Row::*> Member;
    eWritten Written = eWritten::Always;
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
            return Fail("The column {} holds a value of the wrong type", column.Name);
    }
    return row;
}

} // namespace Velk::Mobile
