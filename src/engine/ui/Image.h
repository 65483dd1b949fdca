#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Velk {

class Texture;

// How a picture meets a rectangle of another shape.
VELK_ENUM(eFit, Contain, Cover, Stretch);

// Shows a sprite, or nothing while it has none.
class Image final : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    void SetNativeSize();

    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    void Configure(Fields& fields) override;
    void Paint(Brush& brush) override;

    SpritePtr _sprite;
    eFit _fit = eFit::Contain;
    std::optional<Insets> _slice;
};

// Shows a texture that is filled while the game runs: by a camera, a video or a download.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

private:
    void Configure(Fields& fields) override;
    void Paint(Brush& brush) override;

    std::shared_ptr<Texture> _texture;
    eFit _fit = eFit::Contain;
};

} // namespace Velk
