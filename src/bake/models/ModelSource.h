#pragma once

#include "bake/mesh/Portrait.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// A `model` statement, built: the figure for the game, and what is needed to take pictures of it.
class ModelSource {
public:
    explicit ModelSource(const Statement& model);

    const Figure& GetFigure() const { return _figure; }

    // The figure with whatever it holds, posed by a statement's `clip` and `time`.
    Surfaces Stage(const Statement& picture) const;

private:
    Figure _figure;
    Surfaces _held;
};

// Reads `size`, `turn`, `centre`, `span` and `outline`.
PortraitView ReadView(const Statement& picture);

} // namespace Velk::Bake
