/*
 * Reads single JSON values into typed members and checks the text of list columns, so that ReadRow
 * can refuse a row with a damaged value.
 */
#include "data/rows/Column.h"

#include "base/Strings.h"

#include <limits>

namespace Velk::Mobile {

bool ReadColumn(const Json& value, int& target)
{
    using Limits = std::numeric_limits<int>;
    // The range is tested as a double, before the value is narrowed to int. A number written as
    // 3.0 is no integer and is refused.
    if (!value.is_number_integer() || value.get<double>() < Limits::min() || value.get<double>() > Limits::max())
        return false;
    value.get_to(target);
    return true;
}

bool ReadColumn(const Json& value, bool& target)
{
    if (value.is_boolean())
        value.get_to(target);
    return value.is_boolean();
}

bool ReadColumn(const Json& value, std::string& target)
{
    if (value.is_string())
        value.get_to(target);
    return value.is_string();
}

bool IsReadable(std::string_view text, eStoredText holds)
{
    for (const std::string_view piece : Split(text, ',')) {
        // Lists end in a comma, so empty pieces are normal: "7,9," passes as numbers and "7,x,"
        // fails.
        if (piece.empty())
            continue;
        if (holds == eStoredText::Numbers && !ParseInt(piece))
            return false;
        if (holds == eStoredText::Options) {
            // An entry of another shape is passed over when the item is made.
            const std::vector<std::string_view> parts = Split(piece, '_');
            if (parts.size() == 2 && (!ParseInt(parts[0]) || !ParseFloat(parts[1])))
                return false;
        }
    }
    return true;
}

} // namespace Velk::Mobile
