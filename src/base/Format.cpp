/*
 * Turns values into text by composite formats. FormatWith walks the format and hands each
 * candidate placeholder to Fill, which finds the argument and calls ToText. ToText lays a number
 * out by a standard format, or by ApplyPicture when StandardLayout declines. Both ways end in
 * LayOut, which expects decimal text without a sign, so the minus is stripped first and put back
 * only when the rounded digits are not zero.
 */
#include "base/Format.h"

#include "base/Strings.h"

#include <algorithm>
#include <charconv>

namespace Velk {
namespace {

// Fixed notation keeps exponents out, since LayOut knows only digits and a point. The longest
// double needs fewer than 330 characters.
template <std::floating_point Real>
std::string ShortestText(Real number)
{
    std::array<char, 400> buffer;
    // Adding zero turns -0 into 0 and leaves other numbers alone.
    const Real withoutNegativeZero = number + Real(0);
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), withoutNegativeZero, std::chars_format::fixed).ptr};
}

// Decimals between the minimum and the maximum show only as far as the last one that is not zero.
struct Layout {
    std::size_t WholeDigits = 1;
    std::size_t MinDecimals = 0;
    std::size_t MaxDecimals = 0;
    bool IsGrouped = false;
};

// Rounding works on the digits, so 2.675 gives 2.68 as a reader expects, whatever its binary neighbour is.
void RoundDigits(std::string& whole, std::string& fraction, std::size_t decimals)
{
    // Only the first dropped digit decides. 9.96 to one decimal: the 6 sets the carry, both nines
    // become 0, and the final insert gives 10.0.
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    for (std::string* digits : {&fraction, &whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry)
        whole.insert(0, "1");
}

std::string LayOut(std::string_view magnitude, const Layout& layout)
{
    const std::vector<std::string_view> sides = Split(magnitude, '.');
    std::string whole(sides[0]);
    std::string fraction(sides.size() > 1 ? sides[1] : "");
    RoundDigits(whole, fraction, layout.MaxDecimals);

    while (fraction.size() > layout.MinDecimals && fraction.back() == '0')
        fraction.pop_back();
    // Drops even a lone zero, so the picture "#.0" shows 0.5 as ".5"; the padding below restores
    // the digits that must show.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < layout.WholeDigits)
        whole.insert(0, layout.WholeDigits - whole.size(), '0');
    // Runs after padding so that added zeros are grouped too. Going from the right, 1234567
    // becomes 1234,567 and then 1,234,567.
    if (layout.IsGrouped)
        for (std::size_t at = whole.size(); at > 3; at -= 3)
            whole.insert(at - 3, ",");
    return fraction.empty() ? whole : whole + '.' + fraction;
}

bool IsZero(std::string_view digits) { return digits.find_first_of("123456789") == digits.npos; }

// Nothing means that the format is to be read as a picture. The format must not be empty.
std::optional<Layout> StandardLayout(std::string_view format)
{
    const std::optional<int> precision = format.size() == 1 ? 2 : ParseInt(format.substr(1));
    if (!precision || *precision < 0 || *precision > 99)
        return std::nullopt;
    const auto digits = static_cast<std::size_t>(*precision);
    switch (format[0]) {
    case 'N': return Layout{.MinDecimals = digits, .MaxDecimals = digits, .IsGrouped = true};
    case 'F': return Layout{.MinDecimals = digits, .MaxDecimals = digits};
    // MaxDecimals stays 0, so a fraction is rounded away. A bare D must not take the default of 2
    // as its width.
    case 'D': return Layout{.WholeDigits = format.size() == 1 ? 1 : digits};
    default: return std::nullopt;
    }
}

// A picture is digit places, '0' always shown and '#' only when needed, between a literal prefix and suffix.
struct Picture {
    // Without a digit place the whole text becomes the prefix. The three views point into the
    // given text, which must outlive the picture.
    explicit Picture(std::string_view text)
    {
        const std::size_t begin = std::min(text.find_first_of("0#"), text.size());
        const std::size_t end = std::min(text.find_first_not_of("0#,.", begin), text.size());
        Prefix = text.substr(0, begin);
        Places = text.substr(begin, end - begin);
        Suffix = text.substr(end);
    }

    std::string Digits(std::string_view magnitude) const
    {
        if (Places.empty())
            return {};
        const std::vector<std::string_view> sides = Split(Places, '.');
        const std::string_view decimals = sides.size() > 1 ? sides[1] : "";
        // "#,##0.0#" gives one whole digit, one to two decimals and grouping.
        return LayOut(magnitude, {.WholeDigits = static_cast<std::size_t>(std::ranges::count(sides[0], '0')),
                                  .MinDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
                                  .MaxDecimals = decimals.size(),
                                  .IsGrouped = Contains(sides[0], ",")});
    }

    std::string_view Prefix, Places, Suffix;
};

std::string ApplyPicture(std::string_view magnitude, bool isNegative, std::string_view format)
{
    const std::vector<std::string_view> sections = Split(format, ';');
    const bool hasOwnSign = isNegative && sections.size() > 1;
    Picture picture(sections[hasOwnSign ? 1 : 0]);
    // Zero is judged after rounding: -0.4 under "+#;-#;0" leaves no digits, so the third section
    // prints "0".
    const bool isZero = IsZero(picture.Places.empty() ? magnitude : picture.Digits(magnitude));
    if (isZero)
        picture = Picture(sections[sections.size() > 2 ? 2 : 0]);
    const std::string_view sign = isNegative && !hasOwnSign && !isZero ? "-" : "";
    // A literal "0" keeps a zero section with more decimals from showing digits that the first
    // section rounded away.
    return fmt::format("{}{}{}{}", sign, picture.Prefix, picture.Digits(isZero ? "0" : magnitude), picture.Suffix);
}

// Gets the text between the braces, such as "1:N0". Nothing tells FormatWith to leave the
// placeholder as written.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    return ToText(arguments[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

// Infinity and NaN count as text, because LayOut would treat their letters as digits.
FormatArgument::FormatArgument(float number) : Text(ShortestText(number)), IsNumber(std::isfinite(number)) {}
FormatArgument::FormatArgument(double number) : Text(ShortestText(number)), IsNumber(std::isfinite(number)) {}

std::string ToText(const FormatArgument& value, std::string_view format)
{
    if (!value.IsNumber || format.empty())
        return value.Text;
    const bool isNegative = value.Text.starts_with('-');
    const std::string_view magnitude = std::string_view(value.Text).substr(isNegative ? 1 : 0);
    const std::optional<Layout> layout = StandardLayout(format);
    if (!layout)
        return ApplyPicture(magnitude, isNegative, format);
    const std::string digits = LayOut(magnitude, *layout);
    // -0.004 as F2 gives "0.00", without a minus.
    return isNegative && !IsZero(digits) ? '-' + digits : digits;
}

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string text;
    while (!format.empty()) {
        // Tested before placeholders, so "{{0}" prints "{0}".
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format[0] == '{' ? format.find('}') : format.npos;
        if (const auto filled = close == format.npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments)) {
            // Filled text is not scanned again, so braces inside an argument stay as they are.
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format[0];
            format.remove_prefix(1);
        }
    }
    return text;
}

} // namespace Velk
