#pragma once

#include "base/Files.h"
#include "base/Math.h"
#include "base/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velk {

struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    // From channels of 0 to 1.
    static Pixel From(const Vec4& color)
    {
        const Vec4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
        const glm::vec<4, std::uint8_t> bytes(scaled);
        return {bytes.r, bytes.g, bytes.b, bytes.a};
    }

    Vec4 ToVec4() const { return Vec4(R, G, B, A) / 255.0f; }
    bool operator==(const Pixel&) const = default;
};

// A picture in memory: rows from the top down, colours not multiplied by their opacity.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads a PNG, JPEG or SVG file's contents at its own size.
    static Result<Bitmap> Decode(std::string_view bytes);
    // Draws an SVG as large as fits the given size. A side of 0 follows from the other.
    static Result<Bitmap> DecodeSvg(std::string_view text, int width, int height);
    static Result<Bitmap> Read(const Path& file);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Pixel At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    // Both put the source's top left corner at (x, y) and clip it. Paste replaces pixels, Overlay blends over them.
    void Paste(const Bitmap& source, int x, int y);
    void Overlay(const Bitmap& source, int x, int y);
    void FlipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Velk
