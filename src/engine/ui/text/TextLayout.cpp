#include "engine/ui/text/TextLayout.h"

#include "base/Utf8.h"
#include "engine/scene/Fields.h"

namespace Velk {
namespace {

using Glyph = TextLayout::Glyph;
using Line = std::span<Glyph>;

// Half the height of a capital, and of a Hangul syllable's body: both then sit in the middle of their line.
constexpr float BaselineBelowMiddle = 0.33f;
// Hangul fills its em, and would look a size larger than the Latin letters.
constexpr float HangulScale = 0.92f;
// The Korean typeface has no weight to match the headings' letters.
constexpr float HeavyHangulBoldening = 0.016f;
constexpr char32_t FirstHangul = 0x1100;

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool isThere = text.starts_with(prefix);
    if (isThere)
        text.remove_prefix(prefix.size());
    return isThere;
}

std::optional<Color> TakeColorTag(std::string_view& text)
{
    std::string_view rest = text;
    if (!TakePrefix(rest, "<color="))
        return std::nullopt;
    const std::size_t end = rest.find('>');
    Color color;
    if (end == rest.npos || !ParseField(rest.substr(0, end), color))
        return std::nullopt;
    text = rest.substr(end + 1);
    return color;
}

std::vector<Glyph> Shape(std::string_view text, Font font, bool hasMarkup)
{
    std::vector<Glyph> glyphs;
    for (const MarkedCharacter& character : ReadMarkup(text, hasMarkup)) {
        Typeface& face = font.FaceFor(character.Code);
        if (!glyphs.empty() && glyphs.back().Face == &face)
            glyphs.back().Advance += face.Kerning(glyphs.back().Character.Code, character.Code);
        const bool isHangul = character.Code >= FirstHangul;
        const float scale = isHangul ? HangulScale : 1;
        const float boldening = isHangul && font.IsHeavy ? HeavyHangulBoldening : 0;
        const float advance = character.Code < U' ' ? 0 : face.MetricsOf(character.Code).Advance * scale;
        glyphs.push_back({character, &face, scale, boldening, Vec2(0), advance + boldening});
    }
    return glyphs;
}

// A bracket or a sign that a space parts from its number stays on the line of what follows: "(+ 103)" breaks before it.
bool IsHeldToNext(char32_t code) { return code == U'(' || code == U'[' || code == U'+' || code == U'-'; }

// How many glyphs go on the first line, with the space or line break that ends it.
std::size_t FirstLineLength(Line glyphs, float maxWidth)
{
    float width = 0;
    std::size_t afterSpace = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].Character.Code;
        width += glyphs[i].Advance;
        if (code == U'\n')
            return i + 1;
        if (code == U' ' && (i == 0 || !IsHeldToNext(glyphs[i - 1].Character.Code)))
            afterSpace = i + 1;
        else if (width > maxWidth && i > 0)
            return afterSpace > 0 ? afterSpace : i;
    }
    return glyphs.size();
}

float WidthOf(Line line, bool isLast)
{
    while (!isLast && !line.empty() && line.back().Character.Code <= U' ')
        line = line.first(line.size() - 1);
    float width = 0;
    for (const Glyph& glyph : line)
        width += glyph.Advance;
    return width;
}

} // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool hasMarkup)
{
    std::vector<MarkedCharacter> characters;
    std::vector<std::optional<Color>> tints{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<Color> tint = hasMarkup ? TakeColorTag(text) : std::nullopt)
            tints.push_back(tint);
        else if (tints.size() > 1 && TakePrefix(text, "</color>"))
            tints.pop_back();
        else if (hasMarkup && TakePrefix(text, "<br>"))
            characters.push_back({U'\n', tints.back()});
        else
            characters.push_back({Utf8::PopFront(text), tints.back()});
    }
    return characters;
}

TextLayout::TextLayout(std::string_view text, Font font, const Options& options)
    : _glyphs(Shape(text, font, options.HasMarkup))
{
    std::vector<std::pair<Line, float>> lines;
    for (Line rest = _glyphs; !rest.empty();) {
        const Line line = rest.first(FirstLineLength(rest, options.MaxWidth));
        rest = rest.subspan(line.size());
        lines.emplace_back(line, WidthOf(line, rest.empty()));
        _size.x = std::max(_size.x, lines.back().second);
    }
    _lineCount = std::max(static_cast<int>(lines.size()), 1);
    _size.y = static_cast<float>(_lineCount) * options.LineHeight;

    float baseline = options.LineHeight / 2 + BaselineBelowMiddle;
    for (const auto& [line, width] : lines) {
        float pen = AlignedOffset(options.Align, _size.x - width);
        for (Glyph& glyph : line) {
            glyph.Pen = {pen, baseline};
            pen += glyph.Advance;
        }
        baseline += options.LineHeight;
    }
}

} // namespace Velk
