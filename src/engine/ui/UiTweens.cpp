/*
 * Pairs a getter and a setter of a graphic or widget for TweenProperty, which builds the tween
 * from them.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/TweenProperty.h"

namespace Velk {

Tween TweenAlpha(Component& owner, Graphic& graphic, float to, float seconds)
{
    return TweenProperty(owner, graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenColor(Component& owner, Graphic& graphic, Color to, float seconds)
{
    return TweenProperty(owner, graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Component& owner, Graphic& graphic, float to, float seconds)
{
    return TweenProperty(owner, graphic, &Graphic::FillAmount, &Graphic::SetFillAmount, to, seconds);
}

Tween TweenOpacity(Component& owner, Widget& widget, float to, float seconds)
{
    return TweenProperty(owner, widget, &Widget::Opacity, &Widget::SetOpacity, to, seconds);
}

// The offset counts from the place that layout gave the widget, so a tween to zero brings it home.
// SetOffset also puts the node's Z at 0.
Tween TweenOffset(Component& owner, Widget& widget, Vec2 to, float seconds)
{
    return TweenProperty(owner, widget, &Widget::Offset, &Widget::SetOffset, to, seconds);
}

} // namespace Velk
