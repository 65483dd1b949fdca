#include "base/Json.h"

namespace Velk {

std::optional<Json> ParseJson(std::string_view text)
{
    // Copying and printing a value recurse, so depth is bounded here, at the door.
    constexpr int MaxDepth = 64;
    bool isTooDeep = false;
    const auto keepShallow = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > MaxDepth;
        return !isTooDeep;
    };
    Json json = Json::parse(text, keepShallow, false);
    if (isTooDeep || json.is_discarded())
        return std::nullopt;
    return json;
}

std::string ToJsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace Velk
