#pragma once

#include "bake/Image.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// Draws a `sprite` statement whose parts have been expanded, apart from its `model` lines.
Image PaintSprite(const Statement& sprite);

} // namespace Velk::Bake
