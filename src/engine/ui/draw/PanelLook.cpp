/*
 * Reads the looks of panels and draws them through a brush. Paint converts a look to pixels,
 * settles along which axes its body can be stretched, and asks the brush for a picture under a key
 * made from the look and the body's size. If there is none yet, Drawing works it out pixel by
 * pixel, using signed distances to rounded rectangles to decide where shadow, border, lip, rim and
 * face begin and end. Colours are mixed premultiplied and turned back when they are stored.
 */
#include "engine/ui/draw/PanelLook.h"

#include "engine/scene/Fields.h"
#include "engine/ui/draw/Brush.h"
#include "engine/ui/draw/Resample.h"

// A panel is drawn once into a small picture, whose middle is then stretched to the size wanted.
namespace Velk {
namespace {

using Band = PanelLook::Band;

// In pixels, of the stretched part of the picture.
constexpr Vec2 MiddleSize{2, 32};
// Up to this many units high, a panel is drawn at its whole height, with gloss, and stretched only across.
constexpr float TallestWhole = 200;

Vec4 Premultiplied(Color color) { return {Vec3(color.ToVec4()) * color.A, color.A}; }
Vec4 Over(Vec4 under, Vec4 above) { return above + under * (1 - above.a); }

// Negative inside.
float DistanceTo(const Rect& rect, float radius, Vec2 point)
{
    // The inner maximum keeps the upper bound from dropping below 0 when borders have eaten up the
    // rectangle, as std::clamp needs its bounds in order.
    radius = std::clamp(radius, 0.0f, std::max(std::min(rect.Width(), rect.Height()) / 2, 0.0f));
    // For a 20 by 20 rectangle around (0, 0) with radius 4, the point (13, 0) gives (7, -6) and a
    // distance of 3; the centre gives (-6, -6) and -10.
    const Vec2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// Spreads an edge over one pixel: a pixel centred on it is half covered, one half a pixel inside
// fully.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

// A look in pixels, laid out in its picture.
struct Drawing {
    Vec4 ShadowAt(Vec2 point) const
    {
        // Without a width, both ends of the smoothstep would coincide, for which it has no defined
        // result.
        if (Look.Shadow.Width <= 0)
            return Vec4(0);
        // Moving the point up has the same effect as moving the body down. A shadow 10 wide is at
        // full strength from 6 pixels inside the edge and gone 10 pixels outside.
        const float distance = DistanceTo(Body, Look.Radius, point - Vec2(0, Look.ShadowDrop));
        return Premultiplied(Look.Shadow.Tint) *
               (1 - glm::smoothstep(-Look.Shadow.Width * 0.6f, Look.Shadow.Width, distance));
    }

    Vec4 InsideAt(Vec2 point) const
    {
        const float radius = Look.Radius - Look.Border.Width;
        // What lies inside the border but below the face is the lip, so the distance to the face
        // tells the two apart at the end.
        const Rect face{Body.Min + Look.Border.Width, Body.Max - Look.Border.Width - Vec2(0, Look.Lip.Width)};
        const float depth = InverseLerp(GradientTop, GradientBottom, point.y);
        const float distance = DistanceTo(face, radius, point);

        Vec4 color = Lerp(Premultiplied(Look.Top), Premultiplied(Look.Bottom), depth);
        if (Look.Gloss > 0) {
            const float inset = Look.Rim.Width + face.Height() * 0.04f;
            // The shine takes the upper half of the face, set in from its edges, and weakens as
            // the gradient goes down.
            const Rect shine{face.Min + inset, {face.Max.x - inset, face.Center().y}};
            const float strength = Look.Gloss * (1 - depth) * Coverage(DistanceTo(shine, radius - inset, point));
            color = Over(color, Vec4(strength));
        }
        if (Look.Rim.Width > 0) {
            // Full between the face's edge and the rim's width, nothing further in.
            const float strength = (1 - Coverage(distance + Look.Rim.Width)) * Lerp(1.0f, 0.3f, depth);
            color = Over(color, Premultiplied(Look.Rim.Tint) * strength);
        }
        if (Look.Lip.Width > 0)
            color = Lerp(Over(Premultiplied(Look.Bottom), Premultiplied(Look.Lip.Tint)), color, Coverage(distance));
        return color;
    }

    Bitmap Rasterize(IVec2 size) const
    {
        Bitmap bitmap(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                const float distance = DistanceTo(Body, Look.Radius, point);
                Vec4 body = InsideAt(point);
                if (Look.Border.Width > 0)
                    body = Lerp(Premultiplied(Look.Border.Tint), body, Coverage(distance + Look.Border.Width));
                // The body replaces the shadow instead of being laid over it, so a translucent
                // panel does not show its own shadow through its face.
                bitmap.At(x, y) = Unpremultiplied(Lerp(ShadowAt(point), body, Coverage(distance)));
            }
        }
        return bitmap;
    }

    PanelLook Look;
    Rect Body;
    float GradientTop;
    float GradientBottom;
};

PanelLook InPixels(PanelLook look, float density, Vec2 size)
{
    // A radius beyond half the shorter side gives round ends: on a panel 40 pixels high, it
    // becomes at most 20. Gloss is a strength, not a length, and stays as it is.
    look.Radius = std::min({look.Radius * density, size.x / 2, size.y / 2});
    look.ShadowDrop *= density;
    for (Band* band : {&look.Shadow, &look.Border, &look.Lip, &look.Rim})
        band->Width *= density;
    return look;
}

std::uint64_t KeyOf(Color color) { return PictureKey(color.R, color.G, color.B, color.A); }
// A band without width does not show, so its tint must not lead to a second, identical picture.
std::uint64_t KeyOf(const Band& band) { return band.Width > 0 ? PictureKey(band.Width, KeyOf(band.Tint)) : 0; }

std::uint64_t KeyOf(const PanelLook& look)
{
    return PictureKey(KeyOf(look.Top), KeyOf(look.Bottom), look.Radius, look.ShadowDrop, look.Gloss, KeyOf(look.Shadow),
                      KeyOf(look.Border), KeyOf(look.Lip), KeyOf(look.Rim));
}

void ReadBand(const Fields& fields, const std::string& name, Band& band)
{
    fields.Read(name, band.Width);
    fields.Read(name + "Color", band.Tint);
}

} // namespace

void PanelLook::Read(const Fields& fields)
{
    // The first and last colours count. A single one is both, which makes the face flat, and an
    // empty list leaves the colours as they were.
    if (const auto colors = fields.Find<std::vector<Color>>("fill"); colors && !colors->empty()) {
        Top = colors->front();
        Bottom = colors->back();
    }
    fields.Read("radius", Radius);
    fields.Read("gloss", Gloss);
    ReadBand(fields, "shadow", Shadow);
    ReadBand(fields, "border", Border);
    ReadBand(fields, "lip", Lip);
    ReadBand(fields, "rim", Rim);
    // Has to follow the reading of the shadow, whose width supplies the default.
    ShadowDrop = fields.Get("shadowDrop", Shadow.Width / 2);
}

// Gloss, rim and lip need no check: laid over an alpha of 1, they leave it at 1.
bool PanelLook::IsOpaqueInside(Color tint) const { return std::min({Top.A, Bottom.A, tint.A}) >= 1; }

void PanelLook::Paint(Brush& brush, const Rect& wanted, Color tint) const
{
    const Rect rect = brush.Snapped(wanted);
    if (Radius + Shadow.Width + Border.Width + Lip.Width + Rim.Width + Gloss <= 0) {
        brush.Fill(rect, Top, Bottom, tint);
        return;
    }
    const float density = brush.Density();
    const Vec2 size = glm::round(rect.Size() * density);
    if (size.x < 1 || size.y < 1)
        return;

    const PanelLook look = InPixels(*this, density, size);
    // Room around the body for the shadow at its furthest: 8 wide with a drop of 4 takes 13
    // pixels.
    const float halo = std::ceil(look.Shadow.Width + std::abs(look.ShadowDrop)) + 1;
    const float edge = std::max({look.Radius, look.Border.Width + look.Rim.Width, look.Shadow.Width * 0.6f});
    // The ends that must keep their shape. With caps of 12 by 16, the shortest body that can be
    // stretched is 26 by 64.
    const Vec2 cap = glm::ceil(Vec2(edge, edge + std::max(look.Lip.Width, look.ShadowDrop))) + 2.0f;
    const Vec2 shortest = cap * 2.0f + MiddleSize;
    const glm::bvec2 isStretched{size.x > shortest.x, size.y > shortest.y && rect.Height() > TallestWhole};
    const Vec2 bodySize = glm::mix(size, shortest, isStretched);
    const Vec2 pictureSize = bodySize + halo * 2;

    Drawing drawing{look, Rect::FromSize(Vec2(halo), bodySize), halo, halo + bodySize.y - look.Lip.Width};
    if (isStretched.y) {
        // The whole gradient goes into the middle rows, the ones that get stretched, so it grows
        // with the panel. Gloss is tied to the height of the face and would be pulled out of
        // shape.
        drawing.GradientTop = halo + cap.y;
        drawing.GradientBottom = halo + cap.y + MiddleSize.y;
        drawing.Look.Gloss = 0;
    }
    if (IsOpaqueInside(tint)) {
        // Inside the faint line along the edge that smoothing leaves, and beside the round corners.
        const float edge = (Border.Tint.A < 1 ? Border.Width : 0) + 1.5f / density;
        const float corner = edge + look.Radius / density;
        // Two overlapping rectangles form a cross that leaves out the four corners. They are
        // announced before the panel's shapes are added, as Cover speaks of what is drawn next.
        brush.Cover({rect.Min + Vec2(corner, edge), rect.Max - Vec2(corner, edge)});
        brush.Cover({rect.Min + Vec2(edge, corner), rect.Max - Vec2(edge, corner)});
    }
    // The stretch flag is part of the key because gradient and gloss differ with it even at equal
    // sizes. The tint is not, as it is applied when drawing.
    const Picture& picture = brush.Cached(PictureKey(KeyOf(look), bodySize.x, bodySize.y, isStretched.y),
                                          [&] { return drawing.Rasterize(pictureSize); });

    // Along an axis that is not stretched, the middle piece is the whole picture.
    const Vec2 corner = (cap + halo) * Vec2(isStretched);
    // Grown by the halo, so that the body in the picture lands on the rectangle itself.
    const Rect outer{rect.Min - halo / density, rect.Max + halo / density};
    const Rect inner{outer.Min + corner / density, outer.Max - corner / density};
    const bool hasPlainMiddle = glm::all(isStretched);
    brush.DrawSliced(picture, outer, inner, {corner / pictureSize, 1.0f - corner / pictureSize}, tint, !hasPlainMiddle);
    // Fills the gap left by the slices with a gradient at full size, which may also count as a
    // large opaque area.
    if (hasPlainMiddle)
        brush.Fill(inner, Top, Bottom, tint);
}

} // namespace Velk
