#pragma once

#include "bake/mesh/Figure.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// What the maps of one theme are made of.
struct Kit {
    // A strip of ground. It begins where its cover is this dense, from 0 beside the cover's tiles to 1 amid them.
    struct Band {
        float From = 0;
        float Height = 0;
        glm::vec3 Color;
        glm::vec3 Mottle; // Shows in drifting patches.
        float Checker = 0;
        float Grain = 0; // How far the brightness of one square metre strays from the next.
    };

    // Ground that spreads over the tiles of some symbols, with a ragged edge.
    struct Cover {
        std::string Symbols;
        float Roughness = 0;
        std::vector<Band> Bands;
    };

    struct Piece {
        Surfaces Shape;
        float Chance = 1;
        float Spacing = 0; // The least distance between two of its kind.
        float Height = 0;
        glm::vec3 Glow{0};
        float GlowReach = 0;
    };

    // Puts at most one of its pieces on each site of some symbols.
    struct Scatter {
        std::string Symbols;
        float Jitter = 0;
        float TurnStep = 0;
        float SizeSpread = 0;
        float Grain = 0;
        std::vector<Piece> Pieces;
    };

    explicit Kit(const Script& script);

    glm::vec3 Shade{0.6f}; // Multiplies what lies in full shadow.
    Band Ground;
    std::vector<Cover> Covers; // An earlier one lies over a later.
    std::vector<Scatter> Scatters;
};

} // namespace Velk::Bake
