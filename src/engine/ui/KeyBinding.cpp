/*
 * Holds a Press at the widget's centre while a key is down, and ends it as a click only if the
 * component still works when the key is let go.
 */
#include "engine/ui/KeyBinding.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace Velk {

VELK_COMPONENT(KeyBinding);

void KeyBinding::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    _key = fields.Require<eKey>("key");
}

void KeyBinding::OnFrame()
{
    if (!_press && Input::WasPressed(_key) && !Input::TextEntry() && CanvasSystem::IsUncovered(GetWidget())) {
        Press press(GetNode(), GetWidget().ScreenCenter());
        _press = std::move(press);
    }
    if (!Input::IsHeld(_key) || !IsWorking())
        Release(IsWorking());
}

void KeyBinding::Release(bool isClick)
{
    // Emptied first, so a listener that disables this node finds no press to release again.
    if (std::optional<Press> press = std::exchange(_press, std::nullopt))
        press->Release(isClick);
}

} // namespace Velk
