#pragma once

#include "engine/scene/Bound.h"
#include "engine/scene/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Velk {

// A value within a range, shown by filling _fill. With a _handle the player can drag it; without, it is a gauge.
class Slider final : public WidgetPart, public PointerListener {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);
    void SetRange(float min, float max);

    Event<float> Changed;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { SetValueSilently(_value); }

    bool IsListening() const override { return _handle != nullptr; }
    void OnPointerDown(const PointerEvent& event) override { OnPointerMove(event); }
    void OnPointerMove(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return true; }

    Bound<Graphic> _fill{this, "_fill"};
    // As wide as the value's share of the track, with the knob at its right end.
    MaybeBound<Widget> _handle{this, "_handle"};
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isWhole = false;
};

} // namespace Velk
