#include "driver/Driver.h"
#include "engine/device/Input.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiAnimation.h"

namespace Velk::Drive {

// Shows the viewer of a film where the player's fingers are.
class FingerMarks final : public Component {
    void OnFrame() override
    {
        for (const InputEvent& event : Input::Events())
            if (const auto* touch = std::get_if<TouchEvent>(&event))
                Follow(*touch);
    }

    void Follow(const TouchEvent& touch)
    {
        Ref<Node>& mark = _marks[touch.Finger];
        if (touch.Phase == eTouchPhase::Began)
            mark = &Instantiate("Film/Finger", {.Parent = &GetNode()});
        if (!mark)
            return;
        Widget::Of(*mark).MoveToScreenPoint(touch.Position);
        if (touch.Phase == eTouchPhase::Ended)
            mark->Get<UiAnimation>().Play();
    }

    std::map<int, Ref<Node>> _marks;
};

VELK_COMPONENT(FingerMarks);

VELK_COMMAND("film FOLDER")
{
    if (!Driver::FindShown("FingerMarks"))
        Instantiate("Film/FingerMarks", {.Parent = &Node::Root()});
    driver.Film(arguments[0]);
}

VELK_COMMAND("cut") { driver.Film({}); }

// The game plays into memory in place of a sound device, so that what it mixes can be heard later. What began before
// the first recording of a launch is not heard; a restart after it records from the start.
VELK_COMMAND("record WAV") { driver.Record(arguments[0]); }
VELK_COMMAND("stop-recording") { driver.Record({}); }

} // namespace Velk::Drive
