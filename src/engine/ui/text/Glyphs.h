#pragma once

#include "engine/ui/text/TextLayout.h"

namespace Velk {

class Brush;

struct GlyphStyle {
    float FontSize = 36;
    Color Tint;
    float Outline = 0;
    float Drop = 0; // how much further the outline reaches below
    Color OutlineColor;
};

void DrawGlyphs(Brush& brush, const TextLayout& layout, Vec2 corner, const GlyphStyle& style);

} // namespace Velk
