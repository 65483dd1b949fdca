/*
 * Opens font files through SDL_ttf and gives their measures in ems and their glyphs at master
 * size. Metrics and kernings are looked up once and kept by the typeface, while DrawMaster draws
 * afresh on every call. Font::FaceFor chooses among the three shared typefaces by asking the
 * preferred one's metrics whether it has the character.
 */
#include "engine/ui/text/Typeface.h"

#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"

#include <SDL_ttf.h>

namespace Velk {
namespace {

struct Typefaces {
    Typeface Bold{"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"};
    Typeface ExtraBold{"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"};
    Typeface Hangul{"/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf"};
};

float InEms(int masterPixels) { return static_cast<float>(masterPixels) / Typeface::MasterSize; }

} // namespace

struct Typeface::Native {
    int WidthOf(const std::string& text) const
    {
        int width = 0;
        TTF_SizeUTF8(Handle, text.c_str(), &width, nullptr);
        return width;
    }

    TTF_Font* Handle = nullptr;
};

Typeface::Typeface(const char* file) : _native(std::make_unique<Native>())
{
    // SDL_ttf counts its initialisations, so each typeface takes one and its destructor gives it
    // back. The handle stays null if either step fails, so one check covers both.
    if (TTF_Init() == 0)
        _native->Handle = TTF_OpenFont(file, MasterSize);
    if (!_native->Handle)
        Fatal("The font {} cannot be opened: {}", file, TTF_GetError());
    // Hinting would bend the outlines to the master's pixel grid, which smaller sizes do not
    // share.
    TTF_SetFontHinting(_native->Handle, TTF_HINTING_NONE);
}

Typeface::~Typeface()
{
    // The font must be closed while the library is still running.
    TTF_CloseFont(_native->Handle);
    TTF_Quit();
}

const Typeface::Metrics& Typeface::MetricsOf(char32_t code)
{
    // A failed lookup leaves the default entry, so it is not tried again. Entries of an
    // unordered_map do not move, so the returned reference survives later additions.
    const auto [entry, isNew] = _metrics.try_emplace(code);
    // SDL_ttf measures upwards from the baseline, so the signs are turned: a top of 96 becomes
    // -0.5 em.
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    if (isNew && TTF_GlyphMetrics32(_native->Handle, code, &left, &right, &bottom, &top, &advance) == 0)
        entry->second = {.Exists = TTF_GlyphIsProvided32(_native->Handle, code) != 0,
                         .Advance = InEms(advance),
                         .Ink = {{InEms(left), InEms(-top)}, {InEms(right), InEms(-bottom)}}};
    return entry->second;
}

// The library applies OpenType kerning only to whole strings, so a pair is measured between two upright letters.
float Typeface::Kerning(char32_t left, char32_t right)
{
    const auto isKerned = [](char32_t code) { return code > U' ' && code <= U'z'; };
    if (!isKerned(left) || !isKerned(right))
        return 0;
    // Both codes fit in a byte, which keeps the key unique: A and V give 65 << 8 | 86 = 16726.
    const auto [entry, isNew] = _kernings.try_emplace(left << 8 | right);
    if (isNew) {
        const auto framed = [this](const std::string& text) { return _native->WidthOf("H" + text + "H"); };
        const std::string first(1, static_cast<char>(left)), second(1, static_cast<char>(right));
        // The widths of letters and frame cancel out and leave the kerning: 490 - 400 - 398 + 290
        // = -18 pixels, or about -0.094 em.
        entry->second = InEms(framed(first + second) - framed(first) - framed(second) + framed(""));
    }
    return entry->second;
}

Bitmap Typeface::DrawMaster(char32_t code) const
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_native->Handle, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    const auto coverage = [&](int x, int y) {
        // Rows may be padded, so they are stepped by the pitch, which is in bytes.
        const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface->format->Ashift);
    };

    // These start the wrong way round, so that a glyph without ink gets a negative size, which is
    // raised to 0 below.
    IVec2 first{surface->w, surface->h}, last{-1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (coverage(x, y) > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    const IVec2 size = glm::max(last - first + 1, 0);
    Bitmap master(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            master.At(x, y) = {255, 255, 255, coverage(first.x + x, first.y + y)};
    return master;
}

Typeface& Font::FaceFor(char32_t code) const
{
    Typefaces& faces = Engine::Get<Typefaces>();
    Typeface& latin = IsHeavy ? faces.ExtraBold : faces.Bold;
    const bool prefersHangul = Family == eFont::Korean && !IsHeavy;
    Typeface& preferred = prefersHangul ? faces.Hangul : latin;
    // The second choice is not checked, so a character that neither has still gets a typeface.
    return preferred.MetricsOf(code).Exists ? preferred : prefersHangul ? latin : faces.Hangul;
}

} // namespace Velk
