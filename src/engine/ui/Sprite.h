#pragma once

#include "base/Math.h"
#include "base/Strings.h"
#include "engine/scene/Resources.h"

namespace Velk {

class Bitmap;
class Brush;
struct Picture;

// An SVG or PNG picture, which is turned into pixels only when it is drawn, and then at the size needed.
class Sprite {
public:
    static constexpr std::array Extensions{".png", ".svg"};
    static Result<std::shared_ptr<Sprite>> Load(const ResourceFile& file);

    Sprite(std::string path, std::string bytes, Vec2 size, bool isVector);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& ResourcePath() const { return _path; }
    std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }
    // In canvas units.
    Vec2 NativeSize() const { return _size; }

    // The picture for drawing it this large with the brush as it stands.
    const Picture& PictureFor(Brush& brush, Vec2 size) const;
    // Reads the file now, so that the first frame that draws it is spared the work. Drawings are made at their size
    // when drawn, and need nothing.
    void Prepare() const;

private:
    Bitmap Rasterize(IVec2 pixels) const;
    std::shared_ptr<const Bitmap> Decoded() const;

    std::string _path;
    std::string _bytes;
    Vec2 _size;
    bool _isVector;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// "UIs/close" under Sprites/, or a whole resource path. A missing one is null, with a warning.
bool ParseField(std::string_view text, SpritePtr& sprite);

// The sprites of one folder, by name. It keeps none of them itself: a sprite stays loaded while something shows it.
class SpriteAtlas {
public:
    static constexpr std::array Extensions{".xml"};
    static Result<std::shared_ptr<SpriteAtlas>> Load(const ResourceFile& file);

    explicit SpriteAtlas(std::string folder) : _folder(std::move(folder)) {}

    // Null when the atlas has none of that name.
    SpritePtr Find(std::string_view name) const;

private:
    std::string _folder;
};

} // namespace Velk
