#pragma once

#include "base/Strings.h"
#include "engine/render/Texture.h"

namespace Velk {

// The pictures under Textures/Particles on one texture, so that all particles, trails and shadows share a draw call.
class SpriteSheet {
public:
    SpriteSheet();

    // Where a picture lies on the texture, by its bare name.
    std::optional<Rect> Find(std::string_view name) const;
    // The pictures are read on the first call.
    Texture& GetTexture();

private:
    IVec2 CornerOf(std::size_t cell) const;

    std::vector<std::string> _paths;
    int _columns;
    std::optional<Texture> _texture;
};

// A picture of the sprite sheet, as a template names it.
struct SheetPicture {
    Rect Area;
};

bool ParseField(std::string_view text, SheetPicture& picture);

} // namespace Velk
