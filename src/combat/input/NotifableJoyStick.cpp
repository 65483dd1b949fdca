/*
 * Turns presses, releases and keys into the events of the movement stick. A press opens or
 * prolongs a time window that counts towards the double touch, while a release is checked for a
 * swipe by its length and duration.
 */
#include "combat/input/NotifableJoyStick.h"

#include "core/registries/UIManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {
namespace {

constexpr float SwipeDistance = 50;
constexpr double SwipeSeconds = 0.2;

} // namespace

VELK_COMPONENT(NotifableJoyStick);

void NotifableJoyStick::Configure(Fields& fields)
{
    Joystick::Configure(fields);
    fields.Read("initPos", _initPos);
    fields.Read("quickTime", _quickTime);
    fields.Read("doubleTouchKey", _doubleTouchKey);
    fields.Read("swipeKey", _swipeKey);
}

void NotifableJoyStick::OnFrame()
{
    Joystick::OnFrame();
    if (_resting)
        _resting->SetActive(!_isPressing);

    const auto wasPressed = [this](std::optional<eKey> key) { return key && Input::WasPressed(*key) && TakesKeys(); };
    if (wasPressed(_doubleTouchKey))
        PressDoubleTouch.Raise();
    if (wasPressed(_swipeKey))
        Swipe.Raise();
}

void NotifableJoyStick::OnPointerDown(const PointerEvent& event)
{
    _background->SetOffset(ScreenToStick(event.Position));
    _background->GetNode().SetActive(true);
    PressDownSubject.Raise(event);
    _isPressing = true;
    _pressTime = Engine::RealTime();

    ++_pressesInWindow;
    // Each press restarts the window. With a _quickTime of 0.15, presses at 0, 0.1 and 0.2 seconds
    // close it at 0.35 and raise one double touch.
    _touchWindow.Stop();
    _touchWindow = CallLater(_quickTime, [this] { CloseTouchWindow(); });
}

void NotifableJoyStick::OnPointerUp(const PointerEvent& event)
{
    // A release without a press before it raises no event, but still resets the stick.
    if (std::exchange(_isPressing, false)) {
        PressedUpSubject.Raise(event);
        if (IsSwipe(event))
            Swipe.Raise();
        _background->GetNode().SetActive(false);
    }
    _background->SetOffset(_initPos);
    Joystick::OnPointerUp(event);
}

void NotifableJoyStick::CloseTouchWindow()
{
    if (std::exchange(_pressesInWindow, 0) >= 2)
        PressDoubleTouch.Raise();
}

bool NotifableJoyStick::IsSwipe(const PointerEvent& release) const
{
    // The distance grows with the canvas: at a scale factor of 2, the finger must travel more than
    // 100 in under 0.2 seconds.
    return glm::length(release.Travel()) > SwipeDistance * UI::UIManager::CanvasScaleFactor() &&
           Engine::RealTime() - _pressTime < SwipeSeconds;
}

} // namespace Velk::Mobile
