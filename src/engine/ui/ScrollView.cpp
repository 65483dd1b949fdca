/*
 * Scrolls a content widget along one axis by its offset, which is itself the record of the
 * position. Dragging moves the content at once and adds up the frame's steps; OnLateFrame turns
 * that sum into a speed while the finger holds, or lets the content coast once it has lifted, and
 * then places the bar. _isElastic allows the content to lie beyond its range: a drag sets it, and
 * SetPosition or the end of the spring clears it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Panel.h"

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
constexpr float BarWidth = 10;
constexpr float BarInset = 6;
constexpr float ShortestBar = 60;
constexpr float Gutter = BarWidth + 2 * BarInset; // the bar, with its inset on either side
constexpr std::string_view BarStyle = "scrollBar";

// The share left after some time, so that slowing down doesn't depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

} // namespace

VELK_COMPONENT(ScrollView);

void ScrollView::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    _axis = fields.Get("horizontal", false) ? 0 : 1;
    Box& box = GetWidget().EditBox();
    box.ScrollAxis = _axis;
    box.ScrollGutter = Engine::Get<Theme>().FindStyle(BarStyle) ? Gutter : 0;
    GetWidget().SetClips(true);
}

void ScrollView::OnDisable()
{
    StopMovement();
    _isElastic = false;
}

Widget* ScrollView::Content()
{
    if (_content)
        return _content.Get();
    const std::span<Widget* const> children = GetWidget().ShownChildren();
    // When the content is hidden the bar may be the first shown child, and it must not be scrolled
    // as content.
    return children.empty() || children.front() == _bar.Get() ? nullptr : children.front();
}

float ScrollView::Position()
{
    const Widget* content = Content();
    // Offsets have y up: a distance of 100 moves the content 100 left on the horizontal axis, or
    // 100 up on the vertical one.
    return !content ? 0 : _axis == 0 ? -content->Offset().x : content->Offset().y;
}

float ScrollView::Range()
{
    Widget* content = Content();
    if (!content)
        return 0;
    // Content of 1000 with margins of 20 in a view of 600 can scroll by 420; content that fits
    // gives 0.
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

// As little as it takes: the widget comes to rest at the edge it lay beyond, as far in as the content's padding, so
// that the neighbour on its other side is cut as little as can be.
void ScrollView::ScrollIntoView(Widget& widget)
{
    const Rect view = GetWidget().ScreenRect(), target = widget.ScreenRect();
    // An empty view also leaves here, as its size is a divisor below.
    if (view.IsEmpty() || (target.Min[_axis] >= view.Min[_axis] && target.Max[_axis] <= view.Max[_axis]))
        return;
    // Converts screen points to widget units: 500 units shown across 1000 points give 0.5.
    const float scale = GetWidget().Size()[_axis] / view.Size()[_axis];
    const Insets padding = Content() ? Content()->GetBox().Padding : Insets{};
    // A target longer than the view is aligned by its start instead, so that its beginning shows.
    const bool isBeyondEnd = target.Max[_axis] > view.Max[_axis] && target.Size()[_axis] <= view.Size()[_axis];
    float distance = isBeyondEnd ? (target.Max[_axis] - view.Max[_axis]) * scale + padding.End[_axis]
                                 : (target.Min[_axis] - view.Min[_axis]) * scale - padding.Start[_axis];
    // Coming from the start, go on past an entry that the view's new edge would leave less than half of, so long as the
    // target stays whole: such a sliver shows only the entry's last line, cut through.
    if (isBeyondEnd && Content()) {
        // Where the view's starting edge would fall on the entries as they lie now, before
        // anything has moved.
        const float edge = view.Min[_axis] + distance / scale;
        const float gap = Content()->GetBox().Gap[_axis] / scale;
        for (Widget* entry : Content()->ShownChildren()) {
            const Rect rect = entry->ScreenRect();
            // An entry from 0 to 100 with the edge at 70 would show only 30, so the edge moves on
            // to 100 plus the gap, unless that would cut into the target.
            if (rect.Min[_axis] < edge && rect.Max[_axis] > edge && rect.Max[_axis] - edge < rect.Size()[_axis] / 2 &&
                rect.Max[_axis] + gap <= target.Min[_axis] + 0.5f) {
                distance = (rect.Max[_axis] + gap - view.Min[_axis]) * scale;
                break;
            }
        }
    }
    SetPosition(std::clamp(Position() + distance, 0.0f, Range()));
}

void ScrollView::OnLateFrame()
{
    const float seconds = Engine::RealDeltaTime();
    // Taken and cleared each frame, so a finger that rests before lifting feeds in zeros and the
    // speed dies away. At 60 frames a second the old speed keeps about 72% of its weight.
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (!_isHeld)
        Coast(seconds);
    else if (seconds > 0)
        _velocity =
            Lerp(std::clamp(dragged / seconds, -FastestFling, FastestFling), _velocity, Decay(SpeedSmoothing, seconds));
    PlaceBar();
}

// The thumb is as long as the share of the content in view, and as far along as the view is.
void ScrollView::PlaceBar()
{
    const float range = Range();
    // The bar is made only once the content first overflows, and only if the theme has a style for
    // it.
    if (!_bar && (range <= 0 || !Engine::Get<Theme>().FindStyle(BarStyle)))
        return;
    if (!_bar) {
        Node& node = Node::Create("ScrollBar", &GetNode());
        _bar = &Widget::Of(node);
        Box& box = _bar->EditBox();
        box.IsAnchored = true;
        box.Anchor[_axis] = eAlign::Start;
        box.Anchor[1 - _axis] = eAlign::End;
        box.Size[1 - _axis] = {Length::eKind::Units, BarWidth};
        box.Margin = {Vec2(BarInset), Vec2(BarInset)};
        node.Add<Panel>().SetStyle(BarStyle);
    }
    _bar->GetNode().SetActive(range > 0);
    // Also keeps a range of 0 out of the division below.
    if (range <= 0)
        return;
    const float view = GetWidget().Size()[_axis] - 2 * BarInset;
    // A track of 500 with a range of 500 gives a thumb of 250. The inner minimum keeps the lower
    // bound from exceeding a track shorter than ShortestBar.
    const float length = std::clamp(view * view / (view + range), std::min(ShortestBar, view), view);
    if (_axis == 0)
        _bar->SetWidth(length);
    else
        _bar->SetHeight(length);
    // The clamp holds the thumb on its track while the content is pulled past an end.
    const float along = (view - length) * std::clamp(Position() / range, 0.0f, 1.0f);
    _bar->SetOffset(_axis == 0 ? Vec2(along, 0) : Vec2(0, -along));
}

void ScrollView::Coast(float seconds)
{
    // At any other position the work goes on even without speed, so content that has shrunk is
    // brought back into range.
    if (_velocity == 0 && Position() == 0)
        return;
    const float position = Position() + _velocity * seconds;
    const float inRange = std::clamp(position, 0.0f, Range());
    // An overpull of 100 shrinks to about 79 after a sixtieth of a second. Without elasticity the
    // content stops dead at the edge.
    const float excess = _isElastic ? (position - inRange) * Decay(SpringRate, seconds) : 0;
    _velocity *= Decay(position == inRange ? Friction : EdgeFriction, seconds);
    if (std::abs(_velocity) < RestSpeed) {
        _velocity = 0;
        // The spring goes on after the speed has gone, until less than about half a unit is left.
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
    // Past an end the content follows at 0.35 of the finger's travel, so 10 becomes 3.5.
    const float step = -event.Delta[_axis] * (position < 0 || position > Range() ? OverpullGrip : 1);
    _draggedThisFrame += step;
    _isElastic = true;
    MoveTo(position + step);
}

void ScrollView::OnPointerUp(const PointerEvent&) { _isHeld = false; }

bool ScrollView::WantsDrag(const PointerEvent& event) const
{
    const Vec2 travel = glm::abs(event.Travel());
    // An even diagonal counts as this view's drag; a mostly crosswise one is left for a node
    // further up.
    return travel[_axis] >= travel[1 - _axis];
}

bool ScrollView::OnWheel(float steps)
{
    SetPosition(std::clamp(Position() - steps * WheelStep, 0.0f, Range()));
    // With nothing to scroll, the wheel passes on to the next listener up.
    return Range() > 0;
}

} // namespace Velk
