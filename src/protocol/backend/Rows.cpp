/*
 * Holds the name and column checks that Fields lists apply during decoding, and the builders for
 * transaction steps. Each builder sets what its kind needs and leaves the rest at the defaults.
 */
#include "protocol/backend/Rows.h"

#include <algorithm>

namespace Velk::Protocol {
namespace {

constexpr std::size_t MaxNameLength = 64;
constexpr std::size_t MaxColumns = 256;

bool IsNameCharacter(char c)
{
    // Plain ranges keep the answer independent of the locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool IsName(std::string_view name)
{
    return !name.empty() && name.size() <= MaxNameLength && std::ranges::all_of(name, IsNameCharacter);
}

bool IsColumns(const Columns& columns)
{
    // An empty pair of braces makes a null, and means no columns.
    if (columns.is_null())
        return true;
    if (!columns.is_object() || columns.size() > MaxColumns)
        return false;
    for (const auto& [name, value] : columns.items()) {
        // Refusing nested objects, arrays and null values keeps a row flat. One bad column refuses
        // the whole set.
        if (!IsName(name) || !(value.is_number() || value.is_string() || value.is_boolean()))
            return false;
    }
    return true;
}

WriteEntry WriteEntry::Insert(std::string table, Columns values)
{
    return {.Kind = eWriteKind::Insert, .Table = std::move(table), .Values = std::move(values)};
}

WriteEntry WriteEntry::Update(std::string table, Columns where, Columns values)
{
    return {
        .Kind = eWriteKind::Update, .Table = std::move(table), .Where = std::move(where), .Values = std::move(values)};
}

WriteEntry WriteEntry::Delete(std::string table, Columns where)
{
    return {.Kind = eWriteKind::Delete, .Table = std::move(table), .Where = std::move(where)};
}

WriteEntry WriteEntry::ReceiveMail(eMailType type, std::string inDate)
{
    // The table name is filled in even here, because the IsName rule applies to every kind of
    // entry and refuses an empty name.
    return {.Kind = eWriteKind::ReceiveMail, .Table = "mail", .MailType = type, .MailInDate = std::move(inDate)};
}

} // namespace Velk::Protocol
