#include "engine/ui/ScrollView.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk {
namespace {

constexpr float Friction = 3;        // a second
constexpr float EdgeFriction = 28;   // a second
constexpr float SpringRate = 14;     // a second
constexpr float SpeedSmoothing = 20; // a second
constexpr float RestSpeed = 12;
constexpr float FastestFling = 9000;
constexpr float OverpullGrip = 0.35f;
constexpr float WheelStep = 160;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

} // namespace

VELK_COMPONENT(ScrollView);

void ScrollView::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    _axis = fields.Get("horizontal", false) ? 0 : 1;
    GetWidget().EditBox().ScrollAxis = _axis;
    GetWidget().SetClips(true);
}

void ScrollView::OnDisable()
{
    StopMovement();
    _isElastic = false;
}

Widget* ScrollView::Content()
{
    const std::span<Widget* const> children = GetWidget().ShownChildren();
    return _content ? _content.Get() : children.empty() ? nullptr : children.front();
}

float ScrollView::Position()
{
    const Widget* content = Content();
    return !content ? 0 : _axis == 0 ? -content->Offset().x : content->Offset().y;
}

float ScrollView::Range()
{
    Widget* content = Content();
    if (!content)
        return 0;
    const float length = content->Size()[_axis] + content->GetBox().Margin.Total()[_axis];
    return std::max(length - GetWidget().ContentRect().Size()[_axis], 0.0f);
}

void ScrollView::SetPosition(float distance)
{
    StopMovement();
    _isElastic = false;
    MoveTo(distance);
}

void ScrollView::MoveTo(float distance)
{
    if (Widget* content = Content())
        content->SetOffset(_axis == 0 ? Vec2(-distance, 0) : Vec2(0, distance));
}

void ScrollView::ScrollIntoView(Widget& widget)
{
    const Rect view = GetWidget().ScreenRect(), target = widget.ScreenRect();
    if (view.IsEmpty() || (target.Min[_axis] >= view.Min[_axis] && target.Max[_axis] <= view.Max[_axis]))
        return;
    const float distance = (target.Center() - view.Center())[_axis] * GetWidget().Size()[_axis] / view.Size()[_axis];
    SetPosition(std::clamp(Position() + distance, 0.0f, Range()));
}

void ScrollView::OnLateFrame()
{
    const float seconds = Engine::RealDeltaTime();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (!_isHeld)
        Coast(seconds);
    else if (seconds > 0)
        _velocity =
            Lerp(std::clamp(dragged / seconds, -FastestFling, FastestFling), _velocity, Decay(SpeedSmoothing, seconds));
}

void ScrollView::Coast(float seconds)
{
    if (_velocity == 0 && Position() == 0)
        return;
    const float position = Position() + _velocity * seconds;
    const float inRange = std::clamp(position, 0.0f, Range());
    const float excess = _isElastic ? (position - inRange) * Decay(SpringRate, seconds) : 0;
    _velocity *= Decay(position == inRange ? Friction : EdgeFriction, seconds);
    if (std::abs(_velocity) < RestSpeed) {
        _velocity = 0;
        _isElastic = std::abs(excess) > 0.5f;
    }
    MoveTo(inRange + (_isElastic ? excess : 0));
}

void ScrollView::OnPointerDown(const PointerEvent&)
{
    StopMovement();
    _isHeld = true;
}

void ScrollView::OnPointerMove(const PointerEvent& event)
{
    const float position = Position();
    const float step = -event.Delta[_axis] * (position < 0 || position > Range() ? OverpullGrip : 1);
    _draggedThisFrame += step;
    _isElastic = true;
    MoveTo(position + step);
}

void ScrollView::OnPointerUp(const PointerEvent&) { _isHeld = false; }

bool ScrollView::WantsDrag(const PointerEvent& event) const
{
    const Vec2 travel = glm::abs(event.Travel());
    return travel[_axis] >= travel[1 - _axis];
}

bool ScrollView::OnWheel(float steps)
{
    SetPosition(std::clamp(Position() - steps * WheelStep, 0.0f, Range()));
    return Range() > 0;
}

} // namespace Velk
