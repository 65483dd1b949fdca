#pragma once

#include "base/Enum.h"
#include "base/Math.h"

#include <memory>
#include <unordered_map>

namespace Velk {

class Bitmap;

// Either draws both scripts; they differ in which typeface the letters and digits of running text come from.
VELK_ENUM(eFont, Latin, Korean);

// One font file. Measures are in ems and do not depend on the window, so neither does layout.
class Typeface {
public:
    // Every glyph is drawn once at this many pixels to the em, and smaller sizes are filtered down from that.
    static constexpr int MasterSize = 192;

    struct Metrics {
        bool Exists = false;
        float Advance = 0;
        Rect Ink{Vec2(0), Vec2(0)}; // from the pen on the baseline, Y down
    };

    explicit Typeface(const char* file);
    ~Typeface();

    const Metrics& MetricsOf(char32_t code);
    float Kerning(char32_t left, char32_t right);
    // White, and cut to the ink.
    Bitmap DrawMaster(char32_t code) const;

private:
    struct Native;

    std::unique_ptr<Native> _native;
    std::unordered_map<char32_t, Metrics> _metrics;
    std::unordered_map<std::uint32_t, float> _kernings;
};

struct Font {
    // The first of its typefaces that has the character.
    Typeface& FaceFor(char32_t code) const;

    eFont Family = eFont::Latin;
    bool IsHeavy = false;
};

} // namespace Velk
