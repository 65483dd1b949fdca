#pragma once

#include <string>
#include <string_view>

// A text's size() counts bytes; these functions count characters.
namespace Velk::Utf8 {

constexpr char32_t Replacement = U'\uFFFD';

// Removes and returns the first character of a text that is not empty. A stray byte gives Replacement.
char32_t PopFront(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);

std::string_view FirstCharacters(std::string_view text, std::size_t count);

// The longest run of whole characters that fits into that many bytes.
std::string_view FirstBytes(std::string_view text, std::size_t byteCount);

} // namespace Velk::Utf8
