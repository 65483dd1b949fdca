#include "engine/ui/Canvas.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace Velk {

VELK_COMPONENT(Canvas);
VELK_COMPONENT(CanvasGroup);

void Canvas::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("space", _space);
    fields.Read("order", _order);
}

void Canvas::OnEnable() { Engine::Get<CanvasSystem>().Add(*this); }
void Canvas::OnDisable() { Engine::Get<CanvasSystem>().Remove(*this); }

Affine Canvas::ToScreen() const
{
    if (_space == eCanvasSpace::Screen)
        return {};
    return Affine::Scaling(0);
}

} // namespace Velk
