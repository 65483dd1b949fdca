/*
 * Turns numbers, vectors and text into 32-bit words and back, and checks words against a range or
 * a character set. Numbers are scaled and rounded; text takes a fixed count of words padded with
 * zeros.
 */
#include "online/session/WordCodec.h"

#include "base/Rounding.h"
#include "base/Utf8.h"

namespace Velk::Online {

// Bounds are rounded like the values: 0 to 1.5 at 1000 words per unit becomes 0 to 1500.
WordRange::WordRange(Range range, int wordsPerUnit)
    : Min(RoundHalfAwayToInt(range.Min * wordsPerUnit)), Max(RoundHalfAwayToInt(range.Max * wordsPerUnit))
{}

bool WordRange::Holds(std::span<const Word> words) const
{
    return std::ranges::all_of(words, [this](Word word) { return word == Clamp(word); });
}

std::array<Word, 1> WordCodec<float>::Encode(float value) { return {RoundHalfAwayToInt(value * Scale)}; }

std::array<Word, 3> WordCodec<Vec3>::Encode(Vec3 value)
{
    using Axis = WordCodec<float>;
    return {Axis::Encode(value.x)[0], Axis::Encode(value.y)[0], Axis::Encode(value.z)[0]};
}

Vec3 WordCodec<Vec3>::Decode(std::span<const Word> words)
{
    using Axis = WordCodec<float>;
    return {Axis::Decode(words), Axis::Decode(words.subspan(1)), Axis::Decode(words.subspan(2))};
}

auto WordCodec<std::string>::Encode(std::string_view text) -> std::array<Word, MaxCharacters>
{
    // Zero-filled, so "Hi" becomes 72, 105 and fourteen zeros.
    std::array<Word, MaxCharacters> words{};
    std::ranges::copy(Utf8::Decode(Utf8::FirstCharacters(text, MaxCharacters)), words.begin());
    return words;
}

std::string WordCodec<std::string>::Decode(std::span<const Word> words)
{
    // Reads up to the first zero, or all words when a full sixteen-character text leaves none.
    return Utf8::Encode(std::u32string(words.begin(), std::ranges::find(words, 0)));
}

bool WordCodec<std::string>::IsValid(std::span<const Word> words)
{
    const auto isCharacter = [](Word word) {
        // Zero passes, as padding. Surrogates and values past the last code point are not
        // characters.
        return word >= 0 && word <= 0x10ffff && (word < 0xd800 || word > 0xdfff);
    };
    return std::ranges::all_of(words, isCharacter);
}

} // namespace Velk::Online
