#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velk {

// Shows a part of its content, which is its first shown child unless another is set. The content's local position is
// the scroll position: zero is the start, and (0, 300) is 300 units down the list. While the content is longer than
// the view, a thumb in the theme's style "scrollBar" runs along the far edge, so that the player sees there is more;
// the content then keeps clear of that edge, so that the thumb lies over none of it.
class ScrollView final : public WidgetPart, public PointerListener {
public:
    Widget* Content();
    void SetContent(Widget* content) { _content = content; }
    // 0 for a horizontal list, 1 for a vertical one.
    int Axis() const { return _axis; }

    // The distance from the start, and the greatest that it can be.
    float Position();
    float Range();
    // Stops any movement. What lies out of range is brought into it at the end of the frame.
    void SetPosition(float distance);
    void StopMovement() { _velocity = 0; }
    void ScrollIntoView(Widget& widget);

private:
    void Configure(Fields& fields) override;
    void OnDisable() override;
    void OnLateFrame() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    bool OnWheel(float steps) override;

    void MoveTo(float distance);
    void Coast(float seconds);
    void PlaceBar();

    Ref<Widget> _content;
    Ref<Widget> _bar;
    int _axis = 1;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _isHeld = false;
    bool _isElastic = false; // what the player pulled out of range eases back; anything else is put back at once
};

} // namespace Velk
