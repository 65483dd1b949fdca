/*
 * Keeps a number within a range, mirrors it in the fill and handle, and turns pointer positions
 * into values. Changes that should be heard go through SetValue, which raises Changed only when
 * the stored value really differs.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(Slider);

void Slider::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("min", _min);
    fields.Read("max", _max);
    fields.Read("value", _value);
    fields.Read("whole", _isWhole);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        Changed.Raise(_value);
}

void Slider::SetValueSilently(float value)
{
    // Rounds before capping: in a whole range of 0 to 10, 3.6 becomes 4 and 12 becomes 10. NaN
    // fails the comparison and gives _min.
    _value = value > _min ? std::min(_isWhole ? std::round(value) : value, _max) : _min;
    const float share = InverseLerp(_min, _max, _value);
    _fill->SetFillAmount(share);
    if (_handle)
        _handle->EditBox().Size[0] = {Length::eKind::Share, share};
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnPointerMove(const PointerEvent& event)
{
    const Rect track = _fill->GetWidget().ScreenRect();
    SetValue(Lerp(_min, _max, InverseLerp(track.Min.x, track.Max.x, event.Position.x)));
}

} // namespace Velk
