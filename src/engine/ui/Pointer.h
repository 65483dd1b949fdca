#pragma once

#include "base/Math.h"
#include "engine/scene/Ref.h"

#include <map>
#include <vector>

namespace Velk {

class Node;
struct TouchEvent;

// Positions are screen points.
struct PointerEvent {
    Vec2 Position{0};
    Vec2 PressPosition{0};
    Vec2 Delta{0}; // since the event before

    Vec2 Travel() const { return Position - PressPosition; }
};

// Lets a component hear touches. A touch lands on the topmost widget that blocks and goes up from there to the first
// node with listeners, all of which hear it until the finger lifts or a node further up takes it over as a drag.
class PointerListener {
public:
    // Those of the node's components that work and listen.
    static std::vector<PointerListener*> On(const Node& node);

    virtual bool IsListening() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    // Ends every press, also one that was taken over or whose node was hidden meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the finger lifted over the node.
    virtual void OnClick(const PointerEvent&) {}

    // Asked once the finger has travelled, from the pressed node upwards. Whoever takes over gets an OnPointerDown.
    virtual bool WantsDrag(const PointerEvent&) const { return false; }
    // True when it used the wheel; otherwise the next one up is asked.
    virtual bool OnWheel(float) { return false; }

protected:
    ~PointerListener() = default;
};

// One finger, or one key standing in for it, on one node.
class Press {
public:
    Press(Node& node, Vec2 position);

    void Move(Vec2 position);
    void Release(bool isClick);
    // Whether the node is the pressed one or lies under it.
    bool Holds(const Node& node) const;

private:
    void Begin(Node& node);
    void OfferDrag();
    void Tell(void (PointerListener::*hook)(const PointerEvent&)) const;

    Ref<Node> _node;
    std::vector<PointerListener*> _listeners;
    PointerEvent _event;
    bool _isDrag = false;
};

// Turns the frame's touches and wheel steps into calls of listeners.
class PointerRouter {
public:
    void RouteEvents();

private:
    void Route(const TouchEvent& touch);

    std::map<int, Press> _presses; // by finger
};

} // namespace Velk
