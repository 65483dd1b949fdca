/*
 * Turns PNG and SVG bytes into plain RGBA pixels and back through SDL, and arranges pictures on a
 * sheet. Sheet places each cell with Draw, which blends straight alpha. SDL failures leave Decode
 * and EncodePng as exceptions.
 */
#include "bake/Image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <glm/glm.hpp>

namespace Velk::Bake {

namespace {

constexpr Image::Pixel SheetColor{0x4a, 0x52, 0x96, 0xff};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every new surface passes through here, so a null result becomes an exception carrying SDL's
// message and the rest are freed on every path.
Surface Own(SDL_Surface* surface)
{
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The codecs load themselves on first use, which is not safe to do from several jobs at once.
void LoadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG); }

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(std::size_t(width) * height, fill)
{}

Image Image::Decode(std::string_view bytes)
{
    LoadCodecs();
    // SDL_TRUE hands the stream to the loader, which closes it even when loading fails.
    const Surface loaded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE));
    // After the conversion a pixel is four bytes in R, G, B, A order and rows have no padding, so
    // the copy below can take the whole picture in one run.
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Image image(rgba->w, rgba->h);
    std::copy_n(static_cast<const Pixel*>(rgba->pixels), image._pixels.size(), image._pixels.begin());
    return image;
}

Image Image::Sheet(std::span<const Image> cells, int columns)
{
    // Starting at 1 by 1 keeps the division below from meeting a zero width.
    glm::ivec2 cell(1);
    for (const Image& image : cells)
        cell = glm::max(cell, {image._width, image._height});
    const int count = int(cells.size());
    // For example, 12 pictures of 100 by 300 give sqrt(12 * 300 / 100) = 6 columns and 2 rows, a
    // sheet of 600 by 600.
    if (columns <= 0)
        columns = int(std::ceil(std::sqrt(double(count) * cell.y / cell.x)));
    // With no pictures this gives one column and, below, zero rows.
    columns = std::max(1, std::min(columns, count));

    Image sheet(columns * cell.x, (count + columns - 1) / columns * cell.y, SheetColor);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 margin = (cell - glm::ivec2(cells[i]._width, cells[i]._height)) / 2;
        sheet.Draw(cells[i], i % columns * cell.x + margin.x, i / columns * cell.y + margin.y);
    }
    return sheet;
}

void Image::Draw(const Image& picture, int left, int top)
{
    for (int y = 0; y < picture._height; ++y) {
        for (int x = 0; x < picture._width; ++x) {
            const glm::vec4 over = picture.At(x, y);
            // Besides saving work, this keeps alpha above zero for the division below.
            if (over.a == 0)
                continue;
            Pixel& under = At(left + x, top + y);
            const float alpha = over.a + under.a * (1 - over.a / 255);
            // Over a fully transparent pixel the weight is 1 and the new colour is taken
            // unchanged. The 0.5 rounds to nearest, as the conversion to bytes cuts off the
            // fraction.
            under = glm::vec4(glm::mix(glm::vec3(under), glm::vec3(over), over.a / alpha), alpha) + 0.5f;
        }
    }
}

std::string Image::EncodePng() const
{
    LoadCodecs();
    // The surface borrows the pixels of this image and does not free them.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height,
                                                                   32, _width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // SDL_FALSE because the stream lives on the stack and must not be closed by the library.
    if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0)
        throw std::runtime_error(SDL_GetError());
    return bytes;
}

} // namespace Velk::Bake
