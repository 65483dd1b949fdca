/*
 * Fits a node with the parts its template asks for and gives it the shared press behaviour.
 * Configure adds the panel, image, text and key components first, then calls the game's dressing,
 * then reads the control's own fields. Pointer presses squash the widget and the last lift eases
 * it back, while a click reaches OnUse only if the control is interactable.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Velk {
namespace {

constexpr float ReboundSeconds = 0.14f;

} // namespace

void Control::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    Node& node = GetNode();
    if (fields.Has("fill"))
        node.FindOrAdd<Panel>();
    if (fields.Has("sprite"))
        node.FindOrAdd<Image>();
    if (fields.Has("text") || fields.Has("icon"))
        node.FindOrAdd<Text>();
    if (fields.Has("key"))
        node.FindOrAdd<KeyBinding>();
    // Comes after the parts above are on the node, so that the callback can find them.
    CallIfSet(Engine::Get<ControlDressing>().Dress, node);
    fields.Read("squash", _pressedScale);
    fields.Read("greysOut", _greysOut);
    SetInteractable(fields.Get("interactable", true));
}

void Control::SetInteractable(bool isInteractable)
{
    _isInteractable = isInteractable;
    GetWidget().SetGreyed(!isInteractable && _greysOut);
}

void Control::OnDisable()
{
    _rebound.Stop();
    GetWidget().SetSquash(1);
}

void Control::OnPointerDown(const PointerEvent&)
{
    // Counted even while the control is not interactable, because OnPointerUp takes one off
    // regardless.
    ++_pressCount;
    if (!_isInteractable)
        return;
    _rebound.Stop();
    GetWidget().SetSquash(_pressedScale);
}

void Control::OnPointerUp(const PointerEvent&)
{
    // With two fingers down, the first lift leaves 1 and the squash stays; the second starts the
    // rebound.
    if (--_pressCount > 0)
        return;
    Widget& widget = GetWidget();
    const auto squash = [&widget](float scale) { widget.SetSquash(scale); };
    _rebound.Stop();
    _rebound = TweenValue(*this, widget.Squash(), 1.0f, ReboundSeconds, squash).Ease(eEase::OutBack);
}

void Control::OnClick(const PointerEvent&)
{
    if (_isInteractable)
        OnUse();
}

} // namespace Velk
