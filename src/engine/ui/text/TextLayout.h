#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/text/Typeface.h"

namespace Velk {

struct MarkedCharacter {
    char32_t Code;
    std::optional<Color> Tint;
};

// Knows <color=name or #hex>, </color> and <br>. Anything else in angle brackets is text.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool hasMarkup);

// Characters set in lines. Everything is in ems, from the top left corner of the block.
class TextLayout {
public:
    static constexpr float NoLimit = std::numeric_limits<float>::infinity();

    struct Options {
        float MaxWidth = NoLimit;
        float LineHeight = 1.25f;
        eAlign Align = eAlign::Start;
        bool HasMarkup = false;
    };

    struct Glyph {
        MarkedCharacter Character;
        Typeface* Face;
        float Scale;     // of the face's em
        float Boldening; // added all round the strokes
        Vec2 Pen;        // on the baseline
        float Advance;
    };

    TextLayout() = default;
    // Lines break at spaces, and within a word only when it is longer than a line; never after an opening bracket or a
    // sign.
    TextLayout(std::string_view text, Font font, const Options& options);

    std::span<const Glyph> Glyphs() const { return _glyphs; }
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }

private:
    std::vector<Glyph> _glyphs;
    Vec2 _size{0};
    int _lineCount = 0;
};

} // namespace Velk
