#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace Velk {
namespace {

constexpr float ProbeLength = 50;

} // namespace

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

// The system keeps the shown canvases sorted by order.
void Canvas::SetOrder(int order)
{
    if (!IsWorking()) {
        _order = order;
        return;
    }
    CanvasSystem& system = Engine::Get<CanvasSystem>();
    system.Remove(*this);
    _order = order;
    system.Add(*this);
}

Affine Canvas::ToScreen() const
{
    if (_space == eCanvasSpace::Screen)
        return {};
    const Node& node = GetNode();
    const Camera* camera = Camera::Main();
    if (!camera || !camera->Layers().Contains(node.Layer()))
        return Affine::Scaling(0);

    // Three points give the whole map: exactly for a canvas that faces the screen, and nearly for one that does not.
    const auto center = camera->WorldToScreen(node.Position());
    const auto right = camera->WorldToScreen(node.ToWorld(Axis::Right * ProbeLength));
    const auto below = camera->WorldToScreen(node.ToWorld(-Axis::Up * ProbeLength));
    if (!center || !right || !below)
        return Affine::Scaling(0);
    Affine map{.X = (*right - *center) / ProbeLength, .Y = (*below - *center) / ProbeLength};
    map.Origin = *center - map.Turn(GetWidget().Size() / 2.0f);
    return map;
}

} // namespace Velk
