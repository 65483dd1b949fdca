#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Joystick.h"

namespace Velk::Mobile {

// The movement stick. It appears under the finger, and recognises the two skill gestures, for which
// the keys doubleTouchKey and swipeKey can stand in.
class NotifableJoyStick final : public Joystick {
public:
    Event<const PointerEvent&> PressDownSubject;
    // Only a release that ends a press on the stick.
    Event<const PointerEvent&> PressedUpSubject;
    // Once for a run of quick presses, shortly after the last of them.
    Event<> PressDoubleTouch;
    Event<> Swipe;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { _background->GetNode().SetActive(false); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void CloseTouchWindow();
    bool IsSwipe(const PointerEvent& release) const;

    MaybeBound<Node> _resting{this, "_resting"}; // shown while no finger is down
    std::optional<eKey> _doubleTouchKey;
    std::optional<eKey> _swipeKey;
    bool _isPressing = false;
    Vec2 _initPos{0};
    float _quickTime = 0.15f;
    double _pressTime = 0;
    int _pressesInWindow = 0;
    TaskHandle _touchWindow;
};

} // namespace Velk::Mobile
