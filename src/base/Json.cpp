#include "base/Json.h"

namespace Velk {

namespace {

constexpr int MaxDepth = 64;

// Copying and printing JSON recurse, so depth is refused before a tree exists. The parser's own callback would
// do, but it takes quadratic time on a long array of objects.
bool IsNestedTooDeep(std::string_view text)
{
    int depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (const char c : text) {
        if (isEscaped)
            isEscaped = false;
        else if (c == '"')
            isInString = !isInString;
        else if (isInString)
            isEscaped = c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MaxDepth)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text)
{
    if (IsNestedTooDeep(text))
        return std::nullopt;
    Json message = Json::parse(text, nullptr, false);
    if (message.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(message));
}

std::string ToJsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace Velk
