#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Graphic.h"

// Each starts from the value that it finds when it begins, and leaves a target alone that was destroyed meanwhile.
namespace Velk {

Tween TweenAlpha(Component& owner, Graphic& graphic, float to, float seconds);
Tween TweenColor(Component& owner, Graphic& graphic, Color to, float seconds);
Tween TweenFill(Component& owner, Graphic& graphic, float to, float seconds);
// Of the widget and everything under it.
Tween TweenOpacity(Component& owner, Widget& widget, float to, float seconds);
Tween TweenOffset(Component& owner, Widget& widget, Vec2 to, float seconds);

} // namespace Velk
