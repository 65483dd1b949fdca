/*
 * Carries touches and wheel steps from the input queue to the listeners on the node tree. The
 * router keeps one Press per finger, and a Press remembers its node and that node's listeners from
 * the moment it begins until it is released or handed to a dragging ancestor.
 */
#include "engine/ui/Pointer.h"

#include "engine/device/Input.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Widget.h"

namespace Velk {
namespace {

constexpr float DragThreshold = 20;

Node* NodeAt(Vec2 point)
{
    const Widget* hit = CanvasSystem::HitTest(point);
    return hit ? &hit->GetNode() : nullptr;
}

void RouteWheel(const WheelEvent& wheel)
{
    // Climbs from the widget under the pointer until a listener reports that it used the wheel.
    for (const Node* node = NodeAt(wheel.Position); node; node = node->Parent())
        for (PointerListener* listener : PointerListener::On(*node))
            if (listener->OnWheel(wheel.Steps))
                return;
}

} // namespace

std::vector<PointerListener*> PointerListener::On(const Node& node)
{
    std::vector<PointerListener*> listeners;
    for (const std::unique_ptr<Component>& component : node.Components()) {
        auto* listener = dynamic_cast<PointerListener*>(component.get());
        if (listener && component->IsWorking() && listener->IsListening())
            listeners.push_back(listener);
    }
    return listeners;
}

Press::Press(Node& node, Vec2 position) : _event{.Position = position, .PressPosition = position} { Begin(node); }

void Press::Begin(Node& node)
{
    _node = node;
    _listeners = PointerListener::On(node);
    Tell(&PointerListener::OnPointerDown);
}

void Press::Move(Vec2 position)
{
    // Taken before Position is overwritten, as it is the difference from the last event.
    _event.Delta = position - _event.Position;
    _event.Position = position;
    if (!_isDrag && glm::length(_event.Travel()) > DragThreshold)
        OfferDrag();
    if (_node && _node->IsShown())
        Tell(&PointerListener::OnPointerMove);
}

void Press::OfferDrag()
{
    const auto wantsDrag = [this](const PointerListener* listener) { return listener->WantsDrag(_event); };
    Node* taker = _node.Get();
    // Starts at the pressed node itself, which then keeps the press without a second
    // OnPointerDown. If nobody wants the drag, _isDrag stays false, so the next move beyond the
    // threshold asks again and a click remains possible.
    while (taker && std::ranges::none_of(PointerListener::On(*taker), wantsDrag))
        taker = taker->Parent();
    _isDrag = taker != nullptr;
    if (taker && _node != taker) {
        // The old listeners must hear the end before Begin replaces them with the taker's.
        Tell(&PointerListener::OnPointerUp);
        Begin(*taker);
    }
}

void Press::Release(bool isClick)
{
    Tell(&PointerListener::OnPointerUp);
    if (isClick && !_isDrag && _node && _node->IsShown())
        Tell(&PointerListener::OnClick);
}

bool Press::Holds(const Node& node) const { return _node && node.IsWithin(*_node); }

void Press::Tell(void (PointerListener::*hook)(const PointerEvent&)) const
{
    // The node is checked before each call, since a hook may destroy it and with it the components
    // these plain pointers lead to.
    for (PointerListener* listener : _listeners)
        if (_node)
            (listener->*hook)(_event);
}

void PointerRouter::RouteEvents()
{
    for (const InputEvent& event : Input::Events()) {
        if (const auto* touch = std::get_if<TouchEvent>(&event))
            Route(*touch);
        else if (const auto* wheel = std::get_if<WheelEvent>(&event))
            RouteWheel(*wheel);
    }
}

void PointerRouter::Route(const TouchEvent& touch)
{
    const auto press = _presses.find(touch.Finger);
    // A finger that begins again while its press is still held ends that press without a click,
    // then starts a new one below.
    if (press != _presses.end()) {
        if (touch.Phase != eTouchPhase::Began)
            press->second.Move(touch.Position);
        if (touch.Phase == eTouchPhase::Moved)
            return;
        // Only a touch that ended can click; another closing phase leaves this null.
        const Node* under = touch.Phase == eTouchPhase::Ended ? NodeAt(touch.Position) : nullptr;
        press->second.Release(under && press->second.Holds(*under));
        _presses.erase(press);
    }
    if (touch.Phase != eTouchPhase::Began)
        return;
    Node* node = NodeAt(touch.Position);
    while (node && PointerListener::On(*node).empty())
        node = node->Parent();
    if (node)
        _presses.try_emplace(touch.Finger, *node, touch.Position);
}

} // namespace Velk
