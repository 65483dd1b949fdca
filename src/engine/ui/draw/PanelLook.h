#pragma once

#include "base/Math.h"

namespace Velk {

class Brush;
class Fields;

// A rounded rectangle, from the outside in: a soft shadow, a border, a lip along the bottom, a rim of light that fades
// downwards, and the face with its gradient and gloss.
struct PanelLook {
    struct Band {
        float Width = 0;
        Color Tint;
    };

    void Read(const Fields& fields);
    void Paint(Brush& brush, const Rect& wanted, Color tint) const;
    // Whether all of it inside the border hides what lies under it.
    bool IsOpaqueInside(Color tint) const;

    Color Top;
    Color Bottom;
    float Radius = 0;
    Band Shadow{.Tint = {0.02f, 0.02f, 0.08f, 0.5f}};
    float ShadowDrop = 0;
    Band Border{.Tint = Colors::Black};
    Band Lip{.Tint = Colors::Black.WithAlpha(0.35f)};
    Band Rim{.Tint = Colors::White.WithAlpha(0.3f)};
    float Gloss = 0;
};

} // namespace Velk
