/*
 * Draws a layout's glyphs as cached pictures, made by shrinking the typeface's large master and
 * thickening it where asked. DrawLayer rounds size, phase, outline and drop into a Cut, which
 * holds all that Rasterize needs and so also forms the cache key. The pictures are white and get
 * their colour only when drawn, so the key leaves colour out.
 */
#include "engine/ui/text/Glyphs.h"

#include "engine/ui/draw/Brush.h"
#include "engine/ui/draw/Resample.h"

namespace Velk {
namespace {

// Small text is spaced evenly by keeping each glyph at a few offsets within a pixel.
constexpr float LargestPhasedSize = 30;
constexpr float PhasesPerPixel = 3;

// One picture of a glyph. Everything is in pixels.
struct Cut {
    Rect Ink() const
    {
        const Rect ems = Face->MetricsOf(Code).Ink;
        return {ems.Min * Size + Vec2(Phase, 0), ems.Max * Size + Vec2(Phase, 0)};
    }

    // From the pen, in whole pixels.
    Rect Bounds() const
    {
        const Rect ink = Ink();
        // The extra pixel holds the soft edge, which can reach that far past the outline.
        return {glm::floor(ink.Min - Outline - 1.0f), glm::ceil(ink.Max + Outline + 1.0f + Vec2(0, Drop))};
    }

    Typeface* Face;
    char32_t Code;
    float Size;
    float Phase;
    float Outline;
    float Drop;
};

// Stamps a capsule on every inked pixel. A partly covered pixel counts as lying that much further from the edge.
Bitmap Thickened(const Bitmap& glyph, float radius, float drop)
{
    Bitmap result(glyph.Width(), glyph.Height(), {255, 255, 255, 0});
    // A stamp fades out within radius + 1 of its pixel, so anything beyond this reach would get
    // nothing.
    const int reach = static_cast<int>(std::ceil(radius)), below = static_cast<int>(std::ceil(radius + drop));
    for (int y = 0; y < glyph.Height(); ++y) {
        for (int x = 0; x < glyph.Width(); ++x) {
            const float coverage = static_cast<float>(glyph.At(x, y).A) / 255;
            if (coverage == 0)
                continue;
            // Pixels under a quarter covered get only part of the radius, so that a faint edge
            // does not grow a full stroke. With radius 2, coverage 0.5 spreads 2.5, which leaves
            // alpha 127 at distance 2.
            const float spread = coverage + radius * std::min(coverage * 4, 1.0f);
            for (int v = std::max(y - reach, 0); v <= std::min(y + below, glyph.Height() - 1); ++v) {
                // The height is measured from a line running down from the pixel by `drop`: with
                // drop 3, a row 5 below is 2 away and a row 2 below is 0 away.
                const float down = static_cast<float>(v - y) - std::clamp(static_cast<float>(v - y), 0.0f, drop);
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, glyph.Width() - 1); ++u) {
                    std::uint8_t& alpha = result.At(u, v).A;
                    if (alpha == 255)
                        continue;
                    const float distance = glm::length(Vec2(u - x, down));
                    alpha = std::max(alpha, static_cast<std::uint8_t>(Clamp01(spread - distance) * 255));
                }
            }
        }
    }
    return result;
}

Bitmap Rasterize(const Cut& cut)
{
    const Rect bounds = cut.Bounds();
    // The master is cut to its ink, so the offset puts it back where the metrics place the ink
    // within the bounds.
    const Bitmap glyph = Shrink(cut.Face->DrawMaster(cut.Code), Vec2(cut.Size / Typeface::MasterSize),
                                cut.Ink().Min - bounds.Min, bounds.Size());
    return cut.Outline > 0 || cut.Drop > 0 ? Thickened(glyph, cut.Outline, cut.Drop) : glyph;
}

// Lets nearly equal sizes share one cached picture: 17.3 becomes 17.25.
float ToQuarters(float value) { return std::round(value * 4) / 4; }

void DrawLayer(Brush& brush, const TextLayout& layout, Vec2 corner, const GlyphStyle& style, bool isOutline)
{
    // Shrink cannot enlarge, so beyond the master's size the picture is stretched when drawn: font
    // size 96 at density 3 is made at density 2.
    const float density = std::min(brush.Density(), Typeface::MasterSize / style.FontSize);
    const float size = style.FontSize * density;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const char32_t code = glyph.Character.Code;
        if (code <= U' ' || glyph.Face->MetricsOf(code).Ink.IsEmpty())
            continue;
        const Vec2 exact = corner + glyph.Pen * style.FontSize;
        const Vec2 pen = brush.Snapped(exact);
        // What snapping took away goes into the picture instead, in thirds: 0.4 of a pixel becomes
        // a phase of 1/3.
        const float offPixel = size <= LargestPhasedSize ? (exact.x - pen.x) * density : 0;
        const Cut cut{.Face = glyph.Face,
                      .Code = code,
                      .Size = ToQuarters(size * glyph.Scale),
                      .Phase = std::round(offPixel * PhasesPerPixel) / PhasesPerPixel,
                      .Outline = ToQuarters((isOutline ? style.Outline * density : 0) + glyph.Boldening * size),
                      .Drop = isOutline ? ToQuarters(style.Drop * density) : 0};
        const Picture& picture =
            brush.Cached(PictureKey(cut.Face, cut.Code, cut.Size, cut.Phase, cut.Outline, cut.Drop),
                         [&cut] { return Rasterize(cut); });

        // The tint is made opaque first because the next line applies the style's opacity.
        // Otherwise 0.5 would count twice and end as 0.25.
        Color color = isOutline ? style.OutlineColor : glyph.Character.Tint.value_or(style.Tint.WithAlpha(1));
        color.A *= style.Tint.A;
        const Rect bounds = cut.Bounds();
        brush.DrawPicture(picture, {pen + bounds.Min / density, pen + bounds.Max / density}, color);
    }
}

} // namespace

void DrawGlyphs(Brush& brush, const TextLayout& layout, Vec2 corner, const GlyphStyle& style)
{
    // All outlines go down before any letter, or a glyph's outline would cover its neighbour.
    if (style.Outline > 0 || style.Drop > 0)
        DrawLayer(brush, layout, corner, style, true);
    DrawLayer(brush, layout, corner, style, false);
}

} // namespace Velk
