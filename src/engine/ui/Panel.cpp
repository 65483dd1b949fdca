/*
 * Paints a panel look tinted by the graphic's colour. Straight fills shorten the rectangle that
 * the look is painted in, and round fills fall back on the base class's stencil.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Theme.h"

namespace Velk {

VELK_COMPONENT(Panel);

void Panel::Configure(Fields& fields)
{
    Graphic::Configure(fields);
    fields.Read("tint", _color);
    _look.Read(fields);
}

void Panel::SetStyle(std::string_view name)
{
    const Element* style = Engine::Get<Theme>().FindStyle(name);
    if (!style)
        Fatal("The theme has no style \"{}\"", name);
    // Reset first, so fields the new style omits don't linger from the old look.
    _look = {};
    _look.Read(Fields(*style));
}

void Panel::Paint(Brush& brush) { _look.Paint(brush, FilledPart(GetWidget().LocalRect()), _color); }

// A bar keeps its round end by being drawn shorter.
void Panel::CutToFill(Brush& brush) const
{
    if (IsRevealedRound())
        Graphic::CutToFill(brush);
}

} // namespace Velk
