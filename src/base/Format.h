#pragma once

#include "base/Enum.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace Velk {

// One value for a composite format. Numbers are held as their shortest decimal text.
struct FormatArgument {
    FormatArgument(std::string_view text) : Text(text) {}
    FormatArgument(const std::string& text) : Text(text) {}
    FormatArgument(const char* text) : Text(text) {}
    FormatArgument(bool flag) : Text(flag ? "True" : "False") {}
    FormatArgument(std::integral auto number) : Text(std::to_string(number)), IsNumber(true) {}
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(NamedEnum auto value) : Text(fmt::format("{}", value)) {}

    std::string Text;
    bool IsNumber = false;
};

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments);

// Fills the placeholders that the text tables use: "{0}", "{1:N0}" (thousands separators), "{0:F2}", "{0:D2}",
// pictures such as "{0:0.0}" and "{0:#,##0}", and sections for positive, negative and zero, as in "{0:+#;-#;0}".
// Halves round away from zero. A placeholder without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatWith(format, arguments);
}

// One value in one format: ToText(1200, "N0") is "1,200", ToText(0.1f) is "0.1".
std::string ToText(const FormatArgument& value, std::string_view format = {});

} // namespace Velk
