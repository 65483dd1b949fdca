/*
 * Paints a sprite from signed distances: each shape becomes an outline in pixels, then a stencil
 * that tells how far a pixel lies from the edge, and coverage follows from that. The constructor
 * of Painter walks the statements in order, and a Style copied at each level carries transform,
 * colours and clips downward. Shapes blend into shared pixel buffers as they come, while the
 * silhouette gathers the nearest distance to any unclipped solid shape. Finish must come last,
 * because it draws one common outline from that silhouette, behind whatever was painted in front
 * of it.
 */
#include "bake/sprites/Painter.h"

#include "bake/models/Palette.h"
#include "bake/sprites/Stencil.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <fmt/format.h>
#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>
#include <ranges>

namespace Velk::Bake {

namespace {

constexpr float DefaultPixels = 192;
constexpr float UnitsAcross = 100; // The short side of every sprite.
constexpr float DefaultOutline = 3.2f;
constexpr glm::vec3 Ink{0.09f, 0.07f, 0.19f};
constexpr glm::vec3 ShadeTint{0.74f, 0.66f, 0.80f};
constexpr glm::vec3 LightTint{1, 1, 0.94f};
constexpr glm::vec2 AwayFromLight{0.6f, 0.9f};
// Restyle takes a bare word that is neither numeric nor listed here for a colour.
constexpr std::string_view Flags[] = {"flat", "solid", "hole", "mirror", "sharp", "symmetric"};
// Restyle refuses any key that is not listed here, so a setting that is read in Outline.cpp, such
// as `round`, needs its entry too.
constexpr std::string_view Settings[] = {"at",   "turn", "scale", "repeat", "step",  "spin",  "opacity", "ink",
                                         "ring", "grow", "blur",  "shade",  "round", "width", "say"};

// Shape points to a local stencil of DrawShape, so a clip must not outlive that call.
struct Clip {
    const Stencil* Shape;
    float Blur;
};

// What a line hands down to the lines below it.
struct Style {
    glm::mat3 Transform{1};
    Palette Colors;
    std::string Fill = "#ffffff";
    float Opacity = 1;
    float InkWidth = 1.3f;
    bool IsFlat = false;
    std::vector<Clip> Clips;

    // One factor for lengths under uneven scaling: 4 across and 1 down count as 2.
    float Scale() const { return std::sqrt(std::abs(glm::determinant(Transform))); }
};

// Distances are in pixels and negative inside. A sharp edge fades over one pixel, so a pixel right
// on the edge is half covered; a blur stretches the fade to that distance on either side.
float Coverage(float distance, float blur = 0)
{
    return blur > 0 ? glm::smoothstep(-blur, blur, -distance) : std::clamp(0.5f - distance, 0.f, 1.f);
}

glm::vec2 Pair(const Statement& statement, std::string_view key, const std::string& fallback)
{
    const std::vector<float> numbers = statement.Evaluate(statement.Text(key).value_or(fallback), 1, 2);
    return {numbers.front(), numbers.back()};
}

// A shape is scaled, then turned, then moved by `at`. Each copy is after that turned about the
// parent's origin and moved by its steps, so copies with an `at` but no `step` form a ring.
std::vector<glm::mat3> Placements(const Statement& statement)
{
    glm::mat3 own = glm::translate(glm::mat3(1), Pair(statement, "at", "0"));
    own = glm::scale(glm::rotate(own, glm::radians(statement.Number("turn", 0))), Pair(statement, "scale", "1"));

    const float count = statement.Number("repeat", 1);
    const glm::vec2 step = Pair(statement, "step", "0");
    // Without `step` the copies share out a full circle: a `repeat` of 4 turns each one 90 degrees
    // further. With `step` they stay unturned unless `spin` says otherwise.
    const float spin = glm::radians(statement.Number("spin", statement.Text("step") ? 0 : 360 / count));
    std::vector<glm::mat3> placements;
    for (int copy = 0; copy < int(count); ++copy) {
        placements.push_back(glm::rotate(glm::translate(glm::mat3(1), step * float(copy)), spin * float(copy)) * own);
        // Reflects across the parent's vertical axis, after `at` has been applied, so the twin
        // appears on the other side.
        if (statement.HasFlag("mirror"))
            placements.push_back(glm::scale(glm::mat3(1), {-1, 1}) * placements.back());
    }
    return placements;
}

Style Restyle(Style style, const Statement& statement)
{
    for (const std::string& key : std::views::keys(statement.Attributes)) {
        if (std::ranges::find(Settings, key) == std::end(Settings))
            statement.Fail(fmt::format("unknown setting \"{}\"", key));
    }
    for (const std::string& value : statement.Values) {
        if (IsNumeric(value) || std::ranges::find(Flags, value) != std::end(Flags))
            continue;
        style.Fill = value;
        // A group lends its colour to the lines below as "tone".
        if (statement.Word == "group" && value.find('>') == std::string::npos) {
            style.Colors.Define({.Attributes = {{"tone", value}}, .File = statement.File, .Line = statement.Line});
            style.Fill = "tone";
        }
    }
    // Opacity multiplies on the way down, 0.5 within 0.5 giving 0.25, whereas `ink` replaces the
    // inherited width. `solid` wins over every reason to be flat.
    style.Opacity *= statement.Number("opacity", 1);
    style.InkWidth = statement.Number("ink", style.InkWidth);
    style.IsFlat = (style.IsFlat || statement.HasFlag("flat") || statement.Text("blur")) && !statement.HasFlag("solid");
    return style;
}

// Colours spread evenly from the top of a shape to its bottom.
class Gradient {
public:
    Gradient(const Style& style, const Statement& statement, const Outline& outline)
    {
        for (const std::string_view stop : Split(style.Fill, '>'))
            _stops.push_back(style.Colors.Read(stop, statement).Color);
        for (const glm::vec3& point : outline.Paths | std::views::join) {
            _top = std::min(_top, point.y - point.z);
            _bottom = std::max(_bottom, point.y + point.z);
        }
    }

    // Takes a row of the canvas, so the colours run from top to bottom even when the shape is
    // turned.
    glm::vec4 At(int y) const
    {
        if (_stops.size() == 1)
            return _stops.front();
        // The limit of 0.999 keeps the next stop in range: with three stops the largest place is
        // 1.998, which mixes stops 1 and 2.
        const float place = std::clamp((float(y) - _top) / (_bottom - _top), 0.f, 0.999f) * float(_stops.size() - 1);
        return glm::mix(_stops[std::size_t(place)], _stops[std::size_t(place) + 1], glm::fract(place));
    }

private:
    std::vector<glm::vec4> _stops;
    float _top = Stencil::Far;
    float _bottom = -Stencil::Far;
};

// Paints shapes back to front, and remembers the silhouette of the solid ones to outline it at the end.
class Painter {
public:
    // Members are initialised in the order of their declaration, and the later ones build on the
    // earlier. With the default 192 pixels a unit is 1.92 pixels and the outline about 6.1 pixels
    // wide. The origin lies in the middle of the canvas.
    explicit Painter(const Statement& sprite)
        : _size(Pair(sprite, "size", std::to_string(DefaultPixels))),
          _unit(float(std::min(_size.x, _size.y)) / UnitsAcross),
          _outline(sprite.Number("outline", DefaultOutline) * _unit),
          _pixels(std::size_t(_size.x) * _size.y),
          _silhouette(_pixels.size(), Stencil::Far),
          _solidCover(_pixels.size())
    {
        const glm::mat3 centred = glm::translate(glm::mat3(1), glm::vec2(_size) / 2.f);
        DrawAll(sprite.Children, {.Transform = glm::scale(centred, glm::vec2(_unit))});
    }

    Image Finish() const
    {
        Image image(_size.x, _size.y);
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                const std::size_t index = Index({x, y});
                // The outline covers what lies within its width of the nearest solid shape, and
                // the next line holds it back wherever solid cover was recorded.
                const float edge = _outline > 0 ? Coverage(_silhouette[index] - _outline) : 0;
                const glm::vec4 color = glm::mix(_pixels[index], glm::vec4(Ink, 1), edge * (1 - _solidCover[index]));
                // Dividing by alpha undoes the premultiplication, which an empty pixel would turn
                // into a division by zero. The added 0.5 rounds to the nearest step.
                if (color.a > 0)
                    image.At(x, y) = glm::min(glm::vec4(glm::vec3(color) / color.a, color.a), 1.f) * 255.f + 0.5f;
            }
        }
        return image;
    }

private:
    std::size_t Index(glm::ivec2 pixel) const { return std::size_t(pixel.y) * _size.x + pixel.x; }

    // The style is a copy, so a palette holds for the later lines of this list and those below
    // them, but not outside. Holes are passed over here because Measure cuts them.
    void DrawAll(const Script& script, Style style)
    {
        for (const Statement& statement : script) {
            if (statement.Word == "palette")
                style.Colors.Define(statement);
            else if (statement.Word != "model" && !statement.HasFlag("hole"))
                Draw(statement, style);
        }
    }

    void Draw(const Statement& statement, const Style& outer)
    {
        Style style = Restyle(outer, statement);
        for (const glm::mat3& placement : Placements(statement)) {
            style.Transform = outer.Transform * placement;
            if (statement.Word == "group")
                DrawAll(statement.Children, style);
            else
                DrawShape(statement, style);
        }
    }

    static Outline Place(const Statement& shape, const Style& style)
    {
        std::optional<Outline> outline = ReadOutline(shape);
        if (!outline)
            shape.Fail(fmt::format("unknown shape \"{}\"", shape.Word));
        // A point's reach has no direction, so it takes the averaged scale instead of the matrix.
        for (glm::vec3& point : outline->Paths | std::views::join)
            point = {glm::vec2(style.Transform * glm::vec3(point.x, point.y, 1)), point.z * style.Scale()};
        return std::move(*outline);
    }

    // Grows first, then hollows, then cuts, so a hole is not changed by the `grow` or `ring` of
    // its shape. A hole is measured by the same method and may have holes of its own, which leave
    // islands.
    Stencil Measure(const Statement& shape, const Outline& outline, const Style& style) const
    {
        const float grow = shape.Number("grow", 0) * style.Scale();
        const float ring = shape.Number("ring", 0) * style.Scale();
        const float edge = style.IsFlat ? 0 : std::max(_outline, style.InkWidth * _unit);
        // The farthest distance outside the outline that later steps ask for: growth, half the
        // ring, the wider of outline and ink, the blur, and two pixels to spare.
        const float reach = std::abs(grow) + ring / 2 + edge + shape.Number("blur", 0) * style.Scale() + 2;
        Stencil stencil(outline, reach, _size);
        stencil.Grow(grow);
        if (ring > 0)
            stencil.Hollow(ring);
        for (const Statement& hole : shape.Children) {
            if (!hole.HasFlag("hole"))
                continue;
            Style inner = style;
            for (const glm::mat3& placement : Placements(hole)) {
                inner.Transform = style.Transform * placement;
                stencil.Cut(Measure(hole, Place(hole, inner), inner));
            }
        }
        return stencil;
    }

    void DrawShape(const Statement& shape, Style style)
    {
        const Outline outline = Place(shape, style);
        const Stencil stencil = Measure(shape, outline, style);
        const Gradient gradient(style, shape, outline);
        const float blur = shape.Number("blur", 0) * style.Scale();
        const float inkWidth = style.IsFlat ? 0 : style.InkWidth * _unit;

        stencil.ForEachPixel([&](glm::ivec2 pixel, float distance) {
            // Comes before the early return, as the outline may reach farther than the ink, and
            // before Blend, which reads the silhouette.
            if (!style.IsFlat && style.Clips.empty())
                _silhouette[Index(pixel)] = std::min(_silhouette[Index(pixel)], distance);
            if (distance > inkWidth + blur + 1)
                return;
            const glm::vec4 fill = gradient.At(pixel.y);
            // The ink lies under the whole shape, not just around it, and an opaque fill then
            // leaves only the rim visible.
            if (inkWidth > 0)
                Blend(pixel, glm::mix(Ink, glm::vec3(fill) * ShadeTint, 0.22f), Coverage(distance - inkWidth), style);
            Blend(pixel, fill, fill.a * Coverage(distance, blur), style);
        });

        // What is drawn on a shape stays inside it and takes its shading.
        Style inner = style;
        inner.IsFlat = true;
        inner.Clips.push_back({&stencil, blur});
        DrawAll(shape.Children, inner);
        if (!style.IsFlat)
            Shade(stencil, shape.Number("shade", 1), style);
    }

    // A crescent of shadow on the side away from the light, and a thinner one of light on the other.
    void Shade(const Stencil& stencil, float strength, const Style& style)
    {
        float area = 0;
        // Starts at one so that a shape without edge pixels does not divide by zero.
        float edge = 1;
        stencil.ForEachPixel([&](glm::ivec2, float distance) {
            area += distance < 0;
            edge += std::abs(distance) < 0.5f;
        });
        // Area over edge length measures thickness. A disc with a radius of 40 pixels has about
        // 5027 over 252, or 20, which gives a depth of 11 and a shadow shift of (7, 10).
        const float depth = std::min(area / edge * 0.55f, 6 * _unit) * strength;
        const glm::ivec2 shadowShift = glm::round(AwayFromLight * depth);
        const glm::ivec2 lightShift = glm::round(AwayFromLight * depth * -0.45f);
        // Tells how far a shifted pixel falls outside the shape, which happens only near the edge
        // that the shift points to. Clamping to the canvas means that a shape running off the
        // picture gets no crescent along that border.
        const auto leaves = [&](glm::ivec2 pixel) {
            return 1 - Coverage(stencil.At(glm::clamp(pixel, glm::ivec2(0), _size - 1)));
        };
        stencil.ForEachPixel([&](glm::ivec2 pixel, float distance) {
            if (distance > 0.5f)
                return;
            const float cover = Coverage(distance) * Visibility(pixel, style);
            glm::vec4& color = _pixels[Index(pixel)];
            // White is scaled by alpha to stay premultiplied, and the shade below leaves alpha
            // alone, so neither changes how opaque a pixel is.
            color = glm::mix(color, glm::vec4(LightTint, 1) * color.a, cover * leaves(pixel + lightShift) * 0.42f);
            color = glm::mix(color, color * glm::vec4(ShadeTint, 1), cover * leaves(pixel + shadowShift));
        });
    }

    // Clips multiply, so a shape nested two deep shows only where both of its hosts do, and fades
    // along with a blurred one.
    static float Visibility(glm::ivec2 pixel, const Style& style)
    {
        float visibility = style.Opacity;
        for (const Clip& clip : style.Clips)
            visibility *= Coverage(clip.Shape->At(pixel), clip.Blur);
        return visibility;
    }

    void Blend(glm::ivec2 pixel, glm::vec3 color, float alpha, const Style& style)
    {
        const std::size_t index = Index(pixel);
        alpha *= Visibility(pixel, style);
        _pixels[index] = glm::mix(_pixels[index], glm::vec4(color, 1), alpha);
        // Only paint near a solid shape drawn so far counts as lying in front. Paint that came
        // before that shape is not recorded, so the outline runs over it. Two layers of 0.5 add up
        // to 0.75.
        if (_silhouette[index] < _outline + 1)
            _solidCover[index] = glm::mix(_solidCover[index], 1.f, alpha);
    }

    glm::ivec2 _size;
    float _unit;
    float _outline;
    std::vector<glm::vec4> _pixels; // Premultiplied.
    std::vector<float> _silhouette;
    std::vector<float> _solidCover; // How much of a pixel lies in front of the outline.
};

} // namespace

Image PaintSprite(const Statement& sprite) { return Painter(sprite).Finish(); }

} // namespace Velk::Bake
