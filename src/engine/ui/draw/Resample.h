#pragma once

#include "engine/render/Bitmap.h"

namespace Velk {

// Scales a picture down by averaging, into a transparent one of the given size, with its corner at the offset.
Bitmap Shrink(const Bitmap& source, Vec2 scale, Vec2 offset, IVec2 size);

// A colour whose channels are multiplied by its opacity, as a bitmap keeps it.
Pixel Unpremultiplied(Vec4 color);

} // namespace Velk
