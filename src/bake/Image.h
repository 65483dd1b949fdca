#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>

namespace Velk::Bake {

// An 8-bit RGBA picture with straight alpha, top row first.
class Image {
public:
    using Pixel = glm::u8vec4;

    Image() = default;
    Image(int width, int height, Pixel fill = Pixel(0));

    // Reads the bytes of a PNG or SVG file.
    static Image Decode(std::string_view bytes);
    // Lays pictures out in rows on the game's panel colour. With no column count the sheet comes out roughly square.
    static Image Sheet(std::span<const Image> cells, int columns = 0);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[std::size_t(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[std::size_t(y) * _width + x]; }

    // Blends a picture over this one; it must fit.
    void Draw(const Image& picture, int left, int top);
    std::string EncodePng() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Velk::Bake
