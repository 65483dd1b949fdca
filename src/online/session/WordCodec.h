#pragma once

#include "base/Math.h"
#include "online/session/SessionTypes.h"

#include <array>
#include <span>

namespace Velk::Online {

// The values that a number, or each axis of a vector, may take. Both ends belong to it.
struct Range {
    constexpr Range(auto min, auto max) : Min(static_cast<double>(min)), Max(static_cast<double>(max)) {}

    double Min, Max;
};

// Every member of an enumeration, so that a new member needs no new bound.
template <NamedEnum E>
constexpr Range RangeOf()
{
    constexpr EnumBounds Bounds = BoundsOf<E>();
    return {Bounds.Min, Bounds.Max};
}

// A range in the units of its words.
struct WordRange {
    WordRange() = default;
    WordRange(Range range, int wordsPerUnit);

    Word Clamp(Word word) const { return std::clamp(word, Min, Max); }
    bool Holds(std::span<const Word> words) const;

    Word Min = std::numeric_limits<Word>::min();
    Word Max = std::numeric_limits<Word>::max();
};

// How a type is held in 32-bit words. A type with a `Scale` is a number and is declared with a range.
template <class T>
struct WordCodec;

template <>
struct WordCodec<int> {
    static constexpr int Scale = 1;
    static std::array<Word, 1> Encode(int value) { return {value}; }
    static int Decode(std::span<const Word> words) { return words[0]; }
};

// Thousandths, a half rounded away from zero.
template <>
struct WordCodec<float> {
    static constexpr int Scale = 1000;
    static std::array<Word, 1> Encode(float value);
    static float Decode(std::span<const Word> words) { return static_cast<float>(words[0] * 0.001); }
};

template <>
struct WordCodec<Vec3> {
    static constexpr int Scale = WordCodec<float>::Scale;
    static std::array<Word, 3> Encode(Vec3 value);
    static Vec3 Decode(std::span<const Word> words);
};

template <>
struct WordCodec<bool> {
    static std::array<Word, 1> Encode(bool value) { return {value ? 1 : 0}; }
    static bool Decode(std::span<const Word> words) { return words[0] != 0; }
    static bool IsValid(std::span<const Word> words) { return words[0] == 0 || words[0] == 1; }
};

template <NamedEnum E>
struct WordCodec<E> {
    static std::array<Word, 1> Encode(E value) { return {ToInt(value)}; }
    static E Decode(std::span<const Word> words) { return static_cast<E>(words[0]); }
    static bool IsValid(std::span<const Word> words) { return EnumFromInt<E>(words[0]).has_value(); }
};

// A character to a word; a longer text is cut.
template <>
struct WordCodec<std::string> {
    static constexpr std::size_t MaxCharacters = 16;
    static std::array<Word, MaxCharacters> Encode(std::string_view text);
    static std::string Decode(std::span<const Word> words);
    static bool IsValid(std::span<const Word> words);
};

template <class T>
concept NetNumber = requires { WordCodec<T>::Scale; };

} // namespace Velk::Online
