/*
 * Turns encoded pictures into rows of RGBA pixels and back, and pastes, blends and flips them in
 * memory. Whatever the format, a decoded surface ends in Adopt, which converts it to one layout
 * and copies it out, so no Bitmap holds on to SDL memory. The format is judged from the contents,
 * not from a file name. Encoding goes the other way, through a stream that appends to a string.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Velk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Borrows the bytes, which must outlive the stream. Empty input gives a null stream, which the
// callers test for.
Stream Open(std::string_view bytes)
{
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface; null, from a failed decode, becomes an error.
Result<Bitmap> Adopt(SDL_Surface* decoded)
{
    const Surface source(decoded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        return Fail("Cannot read the picture: {}", SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    // Goes row by row because a surface's rows may be padded beyond their width.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    return bitmap;
}

Pixel Over(Pixel top, Pixel bottom)
{
    // An alpha of 128 over an opaque 255 leaves the bottom a share of 127 and a total of 255, so a
    // channel of 200 over 100 gives 150. The max below avoids dividing by zero where both are
    // clear.
    const int bottomShare = bottom.A * (255 - top.A) / 255;
    const int alpha = top.A + bottomShare;
    const auto mixed = [&](int above, int below) {
        return static_cast<std::uint8_t>((above * top.A + below * bottomShare) / std::max(alpha, 1));
    };
    return {mixed(top.R, bottom.R), mixed(top.G, bottom.G), mixed(top.B, bottom.B), static_cast<std::uint8_t>(alpha)};
}

void Combine(Bitmap& target, const Bitmap& source, int left, int top, const auto& combine)
{
    // The bounds clip to both pictures: a left of -3 starts at x = 0 with the source's column 3.
    for (int y = std::max(top, 0); y < std::min(top + source.Height(), target.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + source.Width(), target.Width()); ++x)
            target.At(x, y) = combine(source.At(x - left, y - top), target.At(x, y));
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill)
{}

Result<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    const Stream stream = Open(bytes);
    if (stream && IMG_isPNG(stream.get()))
        return Adopt(IMG_LoadPNG_RW(stream.get()));
    if (stream && IMG_isJPG(stream.get()))
        return Adopt(IMG_LoadJPG_RW(stream.get()));
    return DecodeSvg(bytes, 0, 0);
}

Result<Bitmap> Bitmap::DecodeSvg(std::string_view text, int width, int height)
{
    const Stream stream = Open(text);
    if (!stream || !IMG_isSVG(stream.get()))
        return Fail("The file is not a picture");
    return Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height));
}

Result<Bitmap> Bitmap::Read(const Path& file)
{
    const Result<std::string> bytes = ReadFile(file);
    Result<Bitmap> picture = bytes ? Decode(*bytes) : bytes.Error();
    if (!picture)
        return Fail("{}: {}", file.string(), picture.Reason());
    return picture;
}

std::string Bitmap::EncodePng() const
{
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };

    constexpr int PixelBytes = sizeof(Pixel);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height,
                                                             PixelBytes * 8, _width * PixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // The 0 keeps SDL from closing the sink, which lives on the stack and has no close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0)
        Fatal("Cannot encode a picture of {} x {}: {}", _width, _height, SDL_GetError());
    return bytes;
}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    Combine(*this, source, x, y, [](Pixel top, Pixel) { return top; });
}

void Bitmap::Overlay(const Bitmap& source, int x, int y) { Combine(*this, source, x, y, Over); }

void Bitmap::FlipVertically()
{
    // The middle row of an odd height stays put.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

} // namespace Velk
