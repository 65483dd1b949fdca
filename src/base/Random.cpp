/*
 * Derives integers, floats and ids from NextBits, so the seed and the order of calls fix the whole
 * sequence.
 */
#include "base/Random.h"

#include <fmt/format.h>

#include <random>

namespace Velk {

std::uint64_t Random::SeedFromSystem()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

// A counter stepped by the golden ratio, then scrambled (SplitMix64).
std::uint64_t Random::NextBits()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Counted in 64 bits, because the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float min, float max)
{
    constexpr float Largest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(NextBits() >> 40) / Largest);
}

std::string Random::NewId()
{
    // Drawn on its own line, since the evaluation order of arguments is unspecified and could swap
    // the halves.
    const std::uint64_t high = NextBits();
    return fmt::format("{:016x}{:016x}", high, NextBits());
}

} // namespace Velk
