/*
 * Answers the session's requests for input with the stick's direction and passes its gestures on
 * as messages. Both links are made once, in OnCreate.
 */
#include "combat/input/NetworkInputController.h"

#include "combat/Messages.h"
#include "combat/input/NotifableJoyStick.h"
#include "core/Message.h"
#include "data/Constants.h"
#include "engine/device/Preferences.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Mobile {

VELK_COMPONENT(NetworkInputController);

void NetworkInputController::OnCreate()
{
    if (Online::SessionRunner* runner = NimbraLauncher::Runner())
        runner->InputRequested.Add(this, &NetworkInputController::OnInput);
    FindJoystick();
}

void NetworkInputController::FindJoystick()
{
    constexpr int GestureMode = 0;
    _joystick = Node::Root().FindInTree<NotifableJoyStick>(eSearch::IncludeHidden);
    // In another mode the stick still steers, but its gestures send nothing.
    if (!_joystick || Preferences::GetInt(Constants::PREFS_SKILL_USE_MODE, GestureMode) != GestureMode)
        return;
    _joystick->PressDoubleTouch.Add(this, [] { Message::Send(ClickDoubleTabMsg{}); });
    _joystick->Swipe.Add(this, [] { Message::Send(ClickSwipeMsg{}); });
}

void NetworkInputController::OnInput(Online::TickInput& input)
{
    // The stick's y becomes z on the ground: (0.6, 0.8) is sent as (0.6, 0, 0.8). Without a stick,
    // zero is sent.
    const Vec2 stick = _joystick ? _joystick->Direction() : Vec2(0);
    input.Set(NetworkInputData{.Direction = {stick.x, 0, stick.y}});
}

} // namespace Velk::Mobile
