#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Velk {

using Json = nlohmann::json;

// Nothing for malformed or absurdly nested text, so it is safe on what a peer sent.
std::optional<Json> ParseJson(std::string_view text);

// One line. Bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const Json& json);

} // namespace Velk
