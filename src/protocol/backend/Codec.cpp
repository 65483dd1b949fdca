/*
 * Reads single JSON values without converting between kinds: a text must be a JSON string, and a
 * number must be an integer that fits its target.
 */
#include "protocol/backend/Codec.h"

#include <fmt/format.h>

namespace Velk::Protocol {

std::string Decoder::Complaint() const
{
    // No field is recorded when the outermost value is not an object.
    return _badField ? fmt::format("field '{}' is missing or invalid", _badField) : "expected a JSON object";
}

bool Decoder::Read(const Json& source, std::string& value)
{
    if (!source.is_string())
        return false;
    value = source.get<std::string>();
    return true;
}

bool Decoder::Read(const Json& source, std::int64_t& value)
{
    if (!source.is_number_integer())
        return false;
    // An unsigned value above the signed 64-bit maximum would otherwise turn negative.
    if (source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>()))
        return false;
    value = source.get<std::int64_t>();
    return true;
}

bool Decoder::Read(const Json& source, int& value)
{
    std::int64_t wide = 0;
    if (!Read(source, wide) || !std::in_range<int>(wide))
        return false;
    value = static_cast<int>(wide);
    return true;
}

bool Decoder::Read(const Json& source, Json& value)
{
    value = source;
    return true;
}

} // namespace Velk::Protocol
