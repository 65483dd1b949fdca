#pragma once

#include "engine/device/Input.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velk {

VELK_ENUM(eAxisOptions, Both, Horizontal, Vertical);

// An on-screen stick. Its node is the area that takes touches, _background the ring, centred in it, and _handle the
// knob, centred in the ring.
class Joystick : public WidgetPart, public PointerListener {
public:
    // At most 1 long, with Y up. While no finger pulls the knob, the bound keys steer.
    Vec2 Direction() const { return _direction != Vec2(0) ? _direction : _keyDirection; }

protected:
    void Configure(Fields& fields) override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPointerDown(const PointerEvent& event) override { OnPointerMove(event); }
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return true; }

    // The ring's offset that puts it on a screen point.
    Vec2 ScreenToStick(Vec2 screenPoint) const { return GetWidget().ScreenToLocal(screenPoint); }
    // Whether the keys reach the stick: nothing covers it and nobody is typing.
    bool TakesKeys() const;

    Bound<Widget> _background{this, "_background"};
    Bound<Widget> _handle{this, "_handle"};

private:
    Vec2 Shaped(Vec2 pull) const;
    void PlaceHandle();

    float _handleRange = 1;
    float _deadZone = 0;
    eAxisOptions _axisOptions = eAxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    std::vector<eKey> _keys; // up, left, down, right
    Vec2 _direction{0};
    Vec2 _keyDirection{0};
};

} // namespace Velk
