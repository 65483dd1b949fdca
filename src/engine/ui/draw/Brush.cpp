/*
 * Turns rectangles and pictures, given in a widget's units, into shapes in pixels that are
 * appended to a sketch. Fills and picture calls meet in AddQuad, which maps the corners, cuts them
 * to the clip, passes them through the stencils from the newest to the oldest, and ends in Emit.
 * Map, clip, opacity and stencil count sit together in _state, so a Scope restores them with one
 * assignment. Entries in Covers and Shown carry a number taken from the count of shapes, so they
 * must be recorded before the shape they belong to.
 */
#include "engine/ui/draw/Brush.h"

#include "engine/render/Texture.h"

namespace Velk {
namespace {

// From this many pixels on, a cheaper way to fill them is worth a draw call of its own.
constexpr float LargeArea = 200 * 200;
// One step is a factor of the square root of 2, about 1.41.
constexpr float DensityStepsPerOctave = 2;
// Smaller covers would hide little, and cost time to look through.
constexpr float SmallestCover = 64 * 64;

// The weights add up to 1, so white stays white. A light of 0.5 sinks to about 0.4, because the
// eighth power adds next to nothing below full light, and blue ends at about 0.456.
Color Greyed(Color color)
{
    const float light = 0.3f * color.R + 0.55f * color.G + 0.15f * color.B;
    const float level = light * 0.8f + 0.2f * light * std::pow(light, 8.0f);
    return {level, level, std::min(level * 1.14f, 1.0f), color.A};
}

bool Covers(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

} // namespace

// The first clip is copied from _screen, so _screen has to stay declared before _state in the
// class.
Brush::Brush(Sketch& sketch, PictureCache& pictures, Vec2 screenPixels, float pixelsPerUnit)
    : _sketch(sketch),
      _pictures(pictures),
      _screen{Vec2(0), screenPixels},
      _pixelsPerUnit(pixelsPerUnit),
      _state{.ToPixels = Affine::Scaling(pixelsPerUnit), .Clip = _screen}
{}

void Brush::Clip(const Rect& rect) { _state.Clip = _state.Clip.Intersection(_state.ToPixels.BoundsOf(rect)); }

void Brush::AddStencil(std::span<const Vec2> outline, bool isHole)
{
    // The mean of the corners lies inside a convex outline, so the sides can be turned inwards
    // whichever way round the points run. The outline must not be empty.
    Vec2 middle(0);
    for (const Vec2& point : outline)
        middle += _state.ToPixels * point / static_cast<float>(outline.size());

    Stencil stencil{.IsHole = isHole};
    Vec2 from = _state.ToPixels * outline.back();
    for (const Vec2& point : outline) {
        const Vec2 to = _state.ToPixels * point;
        // Points that nearly coincide give no direction to normalize. The start stays where it
        // was, so a run of tiny steps still adds up to a side.
        if (glm::distance(from, to) < 0.01f)
            continue;
        // From (0, 0) to (10, 0), with the middle at (5, 5), the normal is (0, 1) and the offset
        // 0, which keeps y >= 0.
        Vec2 normal = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
        if (glm::dot(normal, middle - from) < 0)
            normal = -normal;
        stencil.Sides.push_back({normal, glm::dot(normal, from)});
        from = to;
    }
    // Stencils of scopes that have ended may still be in the list. Cutting it to the count in
    // force drops them before the new one goes on top.
    _stencils.resize(_state.StencilCount++);
    _stencils.push_back(std::move(stencil));
}

void Brush::Cover(const Rect& rect)
{
    // A missing cover costs drawing time, but a wrong one would hide what should show through.
    if (IsOnPixelGrid() && IsUpright() && _state.Opacity >= 1 && !_state.IsAdditive)
        AddCover(_state.ToPixels.BoundsOf(rect).Intersection(_state.Clip));
}

void Brush::AddCover(const Rect& pixels)
{
    const Rect area = Sketch::FilledPixels(pixels);
    if (!area.IsEmpty() && area.Width() * area.Height() >= SmallestCover)
        _sketch.Covers.push_back({area, _sketch.Shapes.size() + 1});
}

void Brush::Show(Texture& texture, const Rect& rect)
{
    const Affine& map = _state.ToPixels;
    const Rect seen = map.BoundsOf(rect).Intersection(_state.Clip);
    if (seen.IsEmpty() || rect.IsEmpty())
        return;
    const Vec2 size(texture.Width(), texture.Height());
    // Turned or stencilled, the rectangle has no plain range of texels to report, so the whole
    // texture counts as shown.
    if (!IsUpright()) {
        texture.MarkShown({Vec2(0), size});
        return;
    }
    const Vec2 corner = map * rect.Min;
    // Texels per pixel. A texture 256 wide, drawn over 128 pixels from x = 100, gives 2 and a
    // shift of -200, so pixel 110 falls on texel 20.
    const Vec2 perPixel = size / (map * rect.Max - corner);
    _sketch.Shown.push_back({&texture, seen, -corner * perPixel, perPixel, _sketch.Shapes.size() + 1});
}

float Brush::Density() const
{
    if (IsOnPixelGrid())
        return _pixelsPerUnit;
    const float scale = std::max(glm::length(_state.ToPixels.X), glm::length(_state.ToPixels.Y)) / _pixelsPerUnit;
    // The 0.35 lets a picture be enlarged a little before a denser one is made: a scale of 1.1
    // still gives step 0, while 1.3 gives step 1, a density 1.41 times as high. A scale of 0 ends
    // at the lower clamp.
    const float steps = std::ceil(std::log2(scale) * DensityStepsPerOctave - 0.35f);
    return _pixelsPerUnit * std::clamp(std::exp2(steps / DensityStepsPerOctave), 0.5f, 4.0f);
}

bool Brush::IsOnPixelGrid() const
{
    const Affine& map = _state.ToPixels;
    // The origin is not looked at, so a map shifted by a fraction of a pixel passes too; Snapped
    // makes up for the fraction.
    return std::abs(map.X.x - _pixelsPerUnit) + std::abs(map.Y.y - _pixelsPerUnit) + std::abs(map.X.y) < 1e-4f;
}

Vec2 Brush::Snapped(Vec2 point) const
{
    if (!IsOnPixelGrid())
        return point;
    // The extra 0.001 makes halves go up even if rounding errors leave them slightly short. With 2
    // pixels to a unit and the origin at 10, 1.3 maps to 12.6, goes to 13 and comes back as 1.5.
    return (glm::floor(_state.ToPixels * point + 0.501f) - _state.ToPixels.Origin) / _pixelsPerUnit;
}

// The size is rounded by itself, so that it does not flicker while the rectangle moves.
Rect Brush::Snapped(const Rect& rect) const
{
    if (!IsOnPixelGrid())
        return rect;
    return Rect::FromSize(Snapped(rect.Min), glm::round(rect.Size() * _pixelsPerUnit) / _pixelsPerUnit);
}

const Picture& Brush::Store(std::uint64_t key, Bitmap bitmap)
{
    // Turned grey once, when stored. Cached has already added the grey flag to the key, so the
    // coloured picture keeps an entry of its own.
    if (_state.IsGrey) {
        for (Pixel& pixel : bitmap.Pixels()) {
            const auto [red, green, blue, alpha] = pixel;
            pixel = Pixel::From(Greyed(Color::FromVec4(Vec4(red, green, blue, alpha) / 255.0f)).ToVec4());
        }
    }
    return _pictures.Add(key, std::move(bitmap));
}

bool Brush::IsLarge(const Rect& rect) const
{
    // The determinant is the number of pixels in a square unit, negative when the map mirrors.
    return rect.Width() * rect.Height() * std::abs(_state.ToPixels.Determinant()) >= LargeArea;
}

Vec4 Brush::Premultiplied(Color color) const
{
    if (_state.IsGrey)
        color = Greyed(color);
    const float alpha = color.A * _state.Opacity;
    // In premultiplied blending, an alpha of 0 keeps what lies below in full and adds the colour
    // to it. It also keeps additive paint from counting as opaque.
    return {Vec3(color.ToVec4()) * alpha, _state.IsAdditive ? 0 : alpha};
}

void Brush::Fill(const Rect& rect, Color top, Color bottom, Color tint)
{
    const Vec4 upper = Premultiplied(top * tint), lower = Premultiplied(bottom * tint);
    if (upper == Vec4(0) && lower == Vec4(0))
        return;
    // Without a texture the fill can be opaque and so hide what is behind it. Smaller fills take a
    // white pixel from the cache, to share a texture with the pictures around them.
    if (IsLarge(rect)) {
        AddQuad({nullptr, upper.a >= 1 && lower.a >= 1}, rect, {Vec2(0), Vec2(0)}, upper, lower);
        return;
    }
    const Picture& white = Cached(PictureKey(0), [] { return Bitmap(1, 1, {255, 255, 255, 255}); });
    AddQuad({white.Source, false}, rect, {white.Uv.Center(), white.Uv.Center()}, upper, lower);
}

void Brush::DrawPicture(const Picture& picture, const Rect& rect, Color tint)
{
    DrawPart(picture, {Vec2(0), Vec2(1)}, rect, tint);
}

void Brush::DrawPart(const Picture& picture, const Rect& part, const Rect& rect, Color tint)
{
    const Vec4 color = Premultiplied(tint);
    const Rect uv{picture.Uv.Min + part.Min * picture.Uv.Size(), picture.Uv.Min + part.Max * picture.Uv.Size()};
    AddQuad({picture.Source, picture.IsOpaque && color.a >= 1}, rect, uv, color, color);
}

void Brush::DrawSliced(const Picture& picture, const Rect& outer, const Rect& inner, const Rect& part, Color tint,
                       bool hasMiddle)
{
    const std::array places{outer.Min, inner.Min, inner.Max, outer.Max};
    const std::array shares{Vec2(0), part.Min, part.Max, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    // Pieces without width or height are dropped in AddQuad, so `inner` may touch the edges of
    // `outer`.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (hasMiddle || x != 1 || y != 1)
                DrawPart(picture, cell(shares, x, y), cell(places, x, y), tint);
}

void Brush::AddQuad(Paint paint, const Rect& rect, const Rect& uv, Vec4 top, Vec4 bottom)
{
    const Affine& map = _state.ToPixels;
    const Rect bounds = map.BoundsOf(rect);
    const Rect& clip = _state.Clip;
    const Rect visible = bounds.Intersection(clip);
    if (rect.IsEmpty() || visible.IsEmpty())
        return;
    // Whatever lies behind an opaque layer need not be drawn, and behind one that fills the screen it is dropped.
    if (paint.IsOpaque && IsUpright()) {
        // The half pixel forgives rounding at the edges of the screen. Clearing comes before the
        // cover is added, whose number depends on the shapes that are left.
        if (Covers(visible, {_screen.Min + 0.5f, _screen.Max - 0.5f}))
            _sketch.Clear();
        AddCover(visible);
    }

    const std::array<Corner, 4> quad{{{map * rect.Min, uv.Min, top},
                                      {map * Vec2(rect.Max.x, rect.Min.y), {uv.Max.x, uv.Min.y}, top},
                                      {map * rect.Max, uv.Max, bottom},
                                      {map * Vec2(rect.Min.x, rect.Max.y), {uv.Min.x, uv.Max.y}, bottom}}};
    if (_state.StencilCount == 0 && visible == bounds) {
        Emit(paint, quad);
        return;
    }
    Polygon polygon(quad.begin(), quad.end());
    // The right and bottom sides are negated, as a half plane keeps what is at or above its
    // offset: x <= 800 becomes -x >= -800.
    for (const HalfPlane& side : {HalfPlane{{1, 0}, clip.Min.x}, HalfPlane{{0, 1}, clip.Min.y},
                                  HalfPlane{{-1, 0}, -clip.Max.x}, HalfPlane{{0, -1}, -clip.Max.y}})
        polygon = Cut(polygon, side);
    AddStencilled(paint, std::move(polygon), _state.StencilCount);
}

// What lies outside a hole is all that its sides cut off, one after the other.
void Brush::AddStencilled(Paint paint, Polygon polygon, std::size_t stencilCount)
{
    if (stencilCount == 0 || polygon.empty()) {
        Emit(paint, polygon);
        return;
    }
    const Stencil& stencil = _stencils[stencilCount - 1];
    for (const HalfPlane& side : stencil.Sides) {
        // Each piece lies inside the sides before this one and outside this one, so the pieces do
        // not overlap and translucent paint is not blended twice. They still have to pass the
        // older stencils.
        if (stencil.IsHole)
            AddStencilled(paint, Cut(polygon, {-side.Normal, -side.Offset}), stencilCount - 1);
        polygon = Cut(polygon, side);
    }
    if (!stencil.IsHole)
        AddStencilled(paint, std::move(polygon), stencilCount - 1);
}

Brush::Polygon Brush::Cut(std::span<const Corner> polygon, HalfPlane kept)
{
    Polygon rest;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(kept.Normal, from.Position) - kept.Offset;
        const float toDepth = glm::dot(kept.Normal, to.Position) - kept.Offset;
        if (fromDepth >= 0)
            rest.push_back(from);
        // Depths of 3 and -1 put the new corner at t = 0.75. A corner right on the line has depth
        // 0 and is kept above, without a second one being made here.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            rest.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)});
        }
    }
    return rest;
}

void Brush::Emit(Paint paint, std::span<const Corner> polygon)
{
    if (polygon.size() < 3)
        return;
    const auto first = static_cast<std::uint32_t>(_sketch.Vertices.size());
    // Tints become bytes here, after the cutting, so that blending along cut edges works on
    // unrounded values.
    for (const Corner& corner : polygon)
        _sketch.Vertices.push_back({corner.Position, corner.Uv, Pixel::From(corner.Tint)});
    _sketch.Shapes.push_back({paint.Source, paint.IsOpaque, first, static_cast<std::uint32_t>(polygon.size())});
}

} // namespace Velk
