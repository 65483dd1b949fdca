/*
 * Turns a finger's place on the ring, or the held keys, into a direction. Both sources pass
 * through Shaped, which applies the axis limit, dead zone, snapping and maximum length, and are
 * kept apart so that a finger's pull wins over the keys. PlaceHandle then moves the knob to
 * whatever Direction reports.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace Velk {
namespace {

constexpr std::array<Vec2, 4> KeyDirections{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
// The sine of 22.5 degrees, which divides the circle into eight equal sectors.
constexpr float SnapThreshold = 0.3827f;

} // namespace

VELK_COMPONENT(Joystick);

void Joystick::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("handleRange", _handleRange);
    fields.Read("deadZone", _deadZone);
    fields.Read("axisOptions", _axisOptions);
    fields.Read("snapX", _snapX);
    fields.Read("snapY", _snapY);
    if (fields.Read("keys", _keys) && _keys.size() != KeyDirections.size())
        fields.Fail("a stick has four keys: up, left, down and right");
}

void Joystick::OnDisable()
{
    _direction = _keyDirection = Vec2(0);
    _handle->SetOffset(Vec2(0));
}

void Joystick::OnFrame()
{
    Vec2 pull(0);
    for (std::size_t i = 0; i < _keys.size(); ++i)
        if (Input::IsHeld(_keys[i]))
            pull += KeyDirections[i];
    // Opposite keys cancel out to zero, which counts as no pull.
    const Vec2 direction = pull != Vec2(0) && TakesKeys() ? Shaped(pull) : Vec2(0);
    // The knob moves only when the keys' result changes, here also back to the centre once they
    // are let go.
    if (std::exchange(_keyDirection, direction) != direction)
        PlaceHandle();
}

bool Joystick::TakesKeys() const { return !Input::TextEntry() && CanvasSystem::IsUncovered(GetWidget()); }

void Joystick::OnPointerMove(const PointerEvent& event)
{
    // The ring's edge is at length 1; the lower bound avoids dividing by an empty ring's size.
    _direction = Shaped(_background->ScreenToLocal(event.Position) / glm::max(_background->Size() / 2.0f, 1.0f));
    PlaceHandle();
}

void Joystick::OnPointerUp(const PointerEvent&)
{
    _direction = Vec2(0);
    PlaceHandle();
}

Vec2 Joystick::Shaped(Vec2 pull) const
{
    if (_axisOptions == eAxisOptions::Horizontal)
        pull.y = 0;
    else if (_axisOptions == eAxisOptions::Vertical)
        pull.x = 0;
    const float length = glm::length(pull);
    if (length <= _deadZone)
        return Vec2(0);

    const auto snapped = [length](float value) {
        // A pull of (0.8, 0.3) is about 0.854 long, so the threshold is about 0.327: x snaps to 1
        // and y to 0.
        return std::abs(value) > SnapThreshold * length ? glm::sign(value) : 0;
    };
    pull = {_snapX ? snapped(pull.x) : pull.x, _snapY ? snapped(pull.y) : pull.y};
    // Snapping can give (1, 1), which is brought back to length 1.
    return glm::length(pull) > 1 ? glm::normalize(pull) : pull;
}

void Joystick::PlaceHandle() { _handle->SetOffset(Direction() * _background->Size() / 2.0f * _handleRange); }

} // namespace Velk
