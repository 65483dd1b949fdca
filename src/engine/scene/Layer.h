/*
 * Packs a set of layers into 32 bits, one bit for each layer, so that unions, intersections and
 * membership tests are single integer operations and can run at compile time.
 */
#pragma once

#include "base/Enum.h"

#include <cstdint>
#include <initializer_list>

namespace Velk {

// What cameras see, what casts hit and what collides are all chosen by layer.
VELK_ENUM(eLayer, Default, UI, Player, EnemyPlayer, LobbyPlayer, Level, Prop, Ground, Shot, Trigger, Preview, Max);

class LayerMask {
public:
    constexpr LayerMask() = default;
    // The layer's number is its bit index, so layer 3 becomes 8; numbers must stay below 32. The
    // conversion is implicit, which lets "mask | layer" work.
    constexpr LayerMask(eLayer layer) : _bits(1u << ToInt(layer)) {}
    constexpr LayerMask(std::initializer_list<eLayer> layers)
    {
        for (const eLayer layer : layers)
            _bits |= LayerMask(layer)._bits;
    }

    // Sets all 32 bits, including those that no layer uses.
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(eLayer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    constexpr std::uint32_t Bits() const { return _bits; }

    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(std::uint32_t bits)
    {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    std::uint32_t _bits = 0;
};

} // namespace Velk
