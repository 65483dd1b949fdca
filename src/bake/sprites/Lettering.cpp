/*
 * Turns one line of text into the polygons of its letters, with FreeType reading the font.
 * OutlineText picks a font, then has FreeType walk each glyph and call back into a Pen, which
 * collects the points in ems. The pen's Left moves on after every letter, so the glyphs must be
 * visited in reading order. The width is known only after the last letter, and then all points are
 * centred and scaled at once.
 */
#include "bake/sprites/Outline.h"
#include "base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fmt/format.h>

#include <ranges>

namespace Velk::Bake {

namespace {

struct Font {
    const char* File;
    float Scale;  // Brings both scripts to one height...
    float Middle; // ...and to one centre line, in ems above the base line.
    float Weight; // Thickens the strokes, in ems.
};

constexpr Font Latin{"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", 1, 0.33f, 0};
constexpr Font Hangul{"/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf", 0.85f, 0.33f, 0.007f};
constexpr float Tracking = 0.03f;
constexpr int CurveSteps = 6;

// Follows the curves of glyphs, which FreeType gives in font units with y upward.
struct Pen {
    const Font& Style;
    float UnitsPerEm;
    float Left = 0;
    Outline Drawn;

    // Flips y to point downward and puts the centre line at zero: in Latin, a point 0.33 em above
    // the base line lands on y = 0.
    glm::vec3 Place(const FT_Vector* point) const
    {
        const glm::vec2 ems = glm::vec2(point->x, point->y) / UnitsPerEm;
        return {Left + ems.x * Style.Scale, (Style.Middle - ems.y) * Style.Scale, Style.Weight};
    }

    // Mixing neighbours along the hull again and again (de Casteljau) leaves one point of the
    // curve, for any number of controls. The path must already hold its starting point, which Lift
    // puts there.
    template <class... Vectors>
    static int Follow(Vectors... controls, void* user)
    {
        Pen& pen = *static_cast<Pen*>(user);
        std::vector<glm::vec3>& path = pen.Drawn.Paths.back();
        const std::array hull{path.back(), pen.Place(controls)...};
        for (int step = 1; step <= CurveSteps; ++step) {
            std::array points = hull;
            for (std::size_t count = points.size() - 1; count > 0; --count) {
                for (std::size_t index = 0; index < count; ++index)
                    points[index] = glm::mix(points[index], points[index + 1], float(step) / CurveSteps);
            }
            path.push_back(points[0]);
        }
        return 0;
    }

    static int Lift(const FT_Vector* to, void* user)
    {
        Pen& pen = *static_cast<Pen*>(user);
        pen.Drawn.Paths.push_back({pen.Place(to)});
        return 0;
    }
};

using Point = const FT_Vector*;
constexpr FT_Outline_Funcs PenMoves{
    Pen::Lift, Pen::Follow<Point>, Pen::Follow<Point, Point>, Pen::Follow<Point, Point, Point>, 0, 0};

} // namespace

Outline OutlineText(std::string_view text, const Statement& origin)
{
    const std::u32string letters = Utf8::Decode(text);
    // Equal counts mean that every letter took one byte, so the text is ASCII. A single longer
    // letter switches the whole line to the other font.
    const Font& font = letters.size() == text.size() ? Latin : Hangul;

    FT_Library handle = nullptr;
    FT_Init_FreeType(&handle);
    // Closing the library also frees the face, which therefore has no owner of its own.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(handle, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (!library || FT_New_Face(handle, font.File, 0, &face) != 0)
        origin.Fail(fmt::format("cannot open {}", font.File));

    Pen pen{font, float(face->units_per_EM)};
    for (const char32_t letter : letters) {
        if (FT_Load_Char(face, letter == '_' ? ' ' : letter, FT_LOAD_NO_SCALE) != 0)
            origin.Fail("the font cannot draw this text");
        FT_Outline_Decompose(&face->glyph->outline, &PenMoves, &pen);
        pen.Left += float(face->glyph->advance.x) / pen.UnitsPerEm * font.Scale + font.Weight + Tracking;
    }
    const float size = origin.EvaluateNumber(origin.Value(0));
    // The tracking after the last letter is not part of the visible width. The factor scales z
    // too, so thickened strokes grow with the text.
    for (glm::vec3& point : pen.Drawn.Paths | std::views::join)
        point = (point - glm::vec3((pen.Left - Tracking) / 2, 0, 0)) * size;
    return pen.Drawn;
}

} // namespace Velk::Bake
