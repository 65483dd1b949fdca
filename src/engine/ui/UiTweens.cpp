#include "engine/ui/UiTweens.h"

namespace Velk {
namespace {

template <class Target, class T>
Tween TweenProperty(Component& owner, Target& object, T (Target::*get)() const, void (Target::*set)(T), T to,
                    float seconds)
{
    const Ref<Target> target(object);
    const auto read = [=] { return target ? std::invoke(get, *target) : to; };
    const auto write = [=](T value) {
        if (target)
            std::invoke(set, *target, value);
    };
    return TweenTo<T>(owner, read, write, to, seconds);
}

} // namespace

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

Tween TweenOffset(Component& owner, Widget& widget, Vec2 to, float seconds)
{
    return TweenProperty(owner, widget, &Widget::Offset, &Widget::SetOffset, to, seconds);
}

} // namespace Velk
