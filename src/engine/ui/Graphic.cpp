/*
 * Reads the settings common to drawn components and wraps their painting. Draw skips what would be
 * invisible, sets additive mode, lets CutToFill limit the area when the fill is below 1, and then
 * calls the subclass's Paint.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/draw/Brush.h"

namespace Velk {

void Graphic::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("amount", _fillAmount);
    fields.Read("reveal", _reveal);
    fields.Read("additive", _isAdditive);
}

void Graphic::Draw(Brush& brush)
{
    if (!IsEnabled() || _color.A <= 0 || _fillAmount <= 0)
        return;
    const Brush::Scope scope(brush);
    if (_isAdditive)
        brush.TurnAdditive();
    if (_fillAmount < 1)
        CutToFill(brush);
    Paint(brush);
}

void Graphic::CutToFill(Brush& brush) const
{
    const Rect rect = GetWidget().LocalRect();
    if (!IsRevealedRound()) {
        brush.Clip(FilledPart(rect));
        return;
    }
    // A stencil must be convex, so beyond a half turn it is the missing wedge that is cut away.
    const bool isMostlyShown = _fillAmount > 0.5f;
    // A clockwise fill of 0.25 keeps the wedge from 0 to 90 degrees; at 0.75 the wedge from 270 to
    // 360 is cut out instead.
    const float turn = glm::two_pi<float>() * (_reveal == eReveal::Clockwise ? 1.0f : -1.0f);
    const float from = isMostlyShown ? _fillAmount * turn : 0;
    const float to = isMostlyShown ? turn : _fillAmount * turn;
    std::vector<Vec2> wedge{rect.Center()};
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        const float angle = Lerp(from, to, share);
        // Angle 0 points up, as y grows downwards here. The full diagonal as radius puts the
        // wedge's outer edges beyond the rectangle's corners.
        wedge.push_back(rect.Center() + Vec2(std::sin(angle), -std::cos(angle)) * glm::length(rect.Size()));
    }
    brush.AddStencil(wedge, isMostlyShown);
}

Rect Graphic::FilledPart(Rect whole) const
{
    // A 200 wide rectangle filled to 0.25 misses 150, so Right keeps the leftmost 50. Round
    // reveals get the whole rectangle back.
    const Vec2 missing = whole.Size() * (1 - _fillAmount);
    switch (_reveal) {
    case eReveal::Right: whole.Max.x -= missing.x; break;
    case eReveal::Left: whole.Min.x += missing.x; break;
    case eReveal::Down: whole.Max.y -= missing.y; break;
    case eReveal::Up: whole.Min.y += missing.y; break;
    default: break;
    }
    return whole;
}

} // namespace Velk
