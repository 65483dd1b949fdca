#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace Velk {

// A seedable generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    static std::uint64_t SeedFromSystem();

    std::uint64_t NextBits();

    // The maximum is excluded; an empty range gives the minimum.
    int Range(int min, int max);
    // Both ends are included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    // 32 lower-case hexadecimal digits.
    std::string NewId();

    // An element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[Range(0, count)]);
    }

private:
    std::uint64_t _state;
};

} // namespace Velk
