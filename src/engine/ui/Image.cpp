/*
 * Draws sprites and textures inside a widget's rectangle and, for sprites, tells layout how large
 * they would like to be. Both components share Fitted, which turns a picture size, a space and a
 * fit into a centred rectangle. A sliced sprite skips the fit: its borders keep their size while
 * the middle stretches.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Brush.h"

namespace Velk {
namespace {

Rect Fitted(Vec2 pictureSize, const Rect& space, eFit fit)
{
    if (fit == eFit::Stretch)
        return space;
    // A 100 x 50 picture in a 200 x 200 space has ratios 2 and 4: Contain takes 2 and gives 200 x
    // 100, Cover takes 4 and gives 400 x 200, which overhangs the space.
    const Vec2 ratio = space.Size() / pictureSize;
    const Vec2 size = pictureSize * (fit == eFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return Rect::FromSize(space.Center() - size / 2.0f, size);
}

} // namespace

VELK_COMPONENT(Image);
VELK_COMPONENT(RawImage);

void Image::Configure(Fields& fields)
{
    Graphic::Configure(fields);
    fields.Read("color", _color);
    fields.Read("sprite", _sprite);
    fields.Read("fit", _fit);
    fields.Read("slice", _slice);
}

void Image::SetSprite(SpritePtr sprite)
{
    // The natural size depends on the sprite's native size, so a swap between sprites of equal
    // size leaves the layout alone.
    if (!sprite || !_sprite || sprite->NativeSize() != _sprite->NativeSize())
        GetWidget().Invalidate();
    _sprite = std::move(sprite);
}

void Image::SetNativeSize()
{
    if (_sprite)
        GetWidget().SetSize(_sprite->NativeSize());
}

// With only one side given, the other follows the sprite's shape. A background leaves the size to the content.
float Image::NaturalWidth()
{
    if (!_sprite || _slice || _fit != eFit::Contain)
        return 0;
    const Vec2 native = _sprite->NativeSize();
    const Length& height = GetWidget().GetBox().Size[1];
    // A 100 x 50 sprite with a given height of 80 units asks for a width of 160.
    return height.Kind == Length::eKind::Units ? height.Value * native.x / native.y : native.x;
}

float Image::NaturalHeight(float width)
{
    if (!_sprite || _slice || _fit != eFit::Contain)
        return 0;
    const Vec2 native = _sprite->NativeSize();
    // For a 100 x 50 sprite offered a width of 300, a given width yields a height of 150;
    // otherwise the width stops at the native 100 and the height is 50.
    return (GetWidget().GetBox().Size[0].IsGiven() ? width : std::min(width, native.x)) * native.y / native.x;
}

void Image::Paint(Brush& brush)
{
    if (!_sprite)
        return;
    const Vec2 native = _sprite->NativeSize();
    const Rect whole = GetWidget().LocalRect();
    if (_slice) {
        // Borders shrink together when they don't fit: insets of 20 + 20 in a width of 30 give a
        // scale of 0.75, so 15 a side. The lower bound of 1 avoids dividing by zero insets.
        const Vec2 room = whole.Size() / glm::max(_slice->Total(), 1.0f);
        const float scale = std::min({1.0f, room.x, room.y});
        brush.DrawSliced(_sprite->PictureFor(brush, native), brush.Snapped(whole),
                         brush.Snapped(Rect{whole.Min + _slice->Start * scale, whole.Max - _slice->End * scale}),
                         {_slice->Start / native, 1.0f - _slice->End / native}, _color);
        return;
    }
    // The covering picture overhangs the widget on one axis unless the shapes match.
    if (_fit == eFit::Cover)
        brush.Clip(whole);
    const Rect rect = Fitted(native, _fit == eFit::Contain ? GetWidget().ContentRect() : whole, _fit);
    if (brush.Reaches(rect))
        brush.DrawPicture(_sprite->PictureFor(brush, rect.Size()), brush.Snapped(rect), _color);
}

void RawImage::Configure(Fields& fields)
{
    Graphic::Configure(fields);
    fields.Read("color", _color);
    fields.Read("fit", _fit);
    if (const auto path = fields.Find<std::string>("texture"))
        _texture = Resources::Require<Texture>(*path);
}

void RawImage::Paint(Brush& brush)
{
    if (!_texture)
        return;
    const Rect space = GetWidget().ContentRect();
    if (_fit == eFit::Cover)
        brush.Clip(space);
    const IVec2 size{_texture->Width(), _texture->Height()};
    const Rect rect = brush.Snapped(Fitted(size, space, _fit));
    brush.Show(*_texture, rect);
    brush.DrawPicture({.Source = _texture.get(), .Size = size}, rect, _color);
}

} // namespace Velk
