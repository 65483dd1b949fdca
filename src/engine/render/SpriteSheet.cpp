/*
 * Packs a folder of equally large pictures into a square grid on one texture. The constructor only
 * lists the paths, and a picture's place in that list fixes its cell, so Find can answer before
 * GetTexture has read any picture. ParseField lets configuration text name a picture.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/scene/Engine.h"

#include <bit>

namespace Velk {
namespace {

constexpr std::string_view Folder = "Textures/Particles";
constexpr int CellSize = 128;
// Keeps the filter from reaching into the next cell.
constexpr float Inset = 2;

} // namespace

// Rounds the side up to a power of two: 10 pictures need 4 columns, and 17 need 5, which becomes
// 8. An empty folder still gives 1.
SpriteSheet::SpriteSheet()
    : _paths(Resources::List(Folder)),
      _columns(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(std::sqrt(_paths.size()))))))
{}

IVec2 SpriteSheet::CornerOf(std::size_t cell) const { return IVec2(cell % _columns, cell / _columns) * CellSize; }

std::optional<Rect> SpriteSheet::Find(std::string_view name) const
{
    const auto path = std::ranges::find(_paths, fmt::format("{}/{}", Folder, name));
    if (path == _paths.end())
        return std::nullopt;
    const Vec2 corner = CornerOf(path - _paths.begin());
    const auto side = static_cast<float>(_columns * CellSize);
    // In fractions of the texture: with 4 columns, the first cell runs from 2 / 512 to 126 / 512.
    return Rect{(corner + Inset) / side, (corner + (CellSize - Inset)) / side};
}

Texture& SpriteSheet::GetTexture()
{
    if (_texture)
        return *_texture;
    _texture.emplace(_columns * CellSize, _columns * CellSize, TextureOptions{.Mipmaps = true});
    for (std::size_t cell = 0; cell < _paths.size(); ++cell) {
        Bitmap picture = *Bitmap::Read(Resources::FindFile(_paths[cell], Texture::Extensions).value().File);
        if (picture.Width() != CellSize || picture.Height() != CellSize)
            Fatal("{} must measure {} pixels each way", _paths[cell], CellSize);
        // Only queues the picture; it is uploaded when the texture is bound.
        _texture->Update(CornerOf(cell).x, CornerOf(cell).y, std::move(picture));
    }
    return *_texture;
}

bool ParseField(std::string_view text, SheetPicture& picture)
{
    const std::optional<Rect> area = Engine::Get<SpriteSheet>().Find(text);
    // An unknown name leaves the area as it was and returns false.
    picture.Area = area.value_or(picture.Area);
    return area.has_value();
}

} // namespace Velk
