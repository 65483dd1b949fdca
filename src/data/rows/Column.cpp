#include "data/rows/Column.h"

#include <limits>

namespace Velk::Mobile {

bool ReadColumn(const Json& value, int& target)
{
    using Limits = std::numeric_limits<int>;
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

} // namespace Velk::Mobile
