/*
 * Converts between UTF-8 bytes and code points, and cuts text without splitting a character.
 * Reading goes through TryPopFront, which checks one sequence strictly; PopFront turns its
 * failures into Replacement, while IsValid stops at the first. FirstBytes alone looks at the raw
 * bytes instead.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace Velk::Utf8 {
namespace {

// The first code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> FirstOfSize{0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
// The range from 0xD800 to 0xDFFF holds the UTF-16 surrogates, which are not characters by
// themselves.
bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

std::optional<char32_t> TryPopFront(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::string_view sequence = text;
    // One byte is taken before any check, so a failure uses up just that byte and a decoding loop
    // still moves on. Success replaces this with the whole sequence.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A stray continuation
    // byte counts one and is refused.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || size > sequence.size())
        return std::nullopt;
    char32_t code = lead & (0x7Fu >> size);
    for (const char byte : sequence.substr(1, size - 1)) {
        if (!IsContinuation(byte))
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a code written with more bytes than it needs, such as C0 80 for 0.
    if (code < FirstOfSize[size - 1] || !IsScalar(code))
        return std::nullopt;
    text = sequence.substr(size);
    return code;
}

} // namespace

char32_t PopFront(std::string_view& text) { return TryPopFront(text).value_or(Replacement); }

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += PopFront(text);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    constexpr std::array<char32_t, 4> LeadBits{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const char32_t code = IsScalar(character) ? character : Replacement;
        // Gives the number of continuation bytes. For 0x20AC the first larger entry is at index 3,
        // so two follow, and the bytes are E2 82 AC.
        auto following = std::ranges::upper_bound(FirstOfSize, code) - FirstOfSize.begin() - 1;
        text += static_cast<char>(LeadBits[following] | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

bool IsValid(std::string_view text)
{
    while (!text.empty())
        if (!TryPopFront(text))
            return false;
    return true;
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        PopFront(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view FirstBytes(std::string_view text, std::size_t byteCount)
{
    if (text.size() <= byteCount)
        return text;
    // The byte at byteCount is the first one left out. While it is a continuation byte the cut
    // would split a character, so the cut moves back to that character's lead byte.
    while (byteCount > 0 && IsContinuation(text[byteCount]))
        --byteCount;
    return text.substr(0, byteCount);
}

} // namespace Velk::Utf8
