#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Box.h"

namespace Velk {

class Brush;
class Graphic;
class Mask;

// A node's rectangle on a canvas. Layout never writes to the node: its local position is an offset from the place that
// layout gave it, with Y up, and it turns and scales about the pivot. Screen points have Y down, as Screen has.
// Every question is answered with the layout brought up to date.
class Widget final : public Component {
public:
    static Widget& Of(Node& node) { return node.FindOrAdd<Widget>(); }

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetGrow(float share) { EditBox().Grow = share; }

    const Box& GetBox() const { return _box; }
    Box& EditBox();

    // The node's local position.
    Vec2 Offset() const { return GetNode().LocalPosition(); }
    void SetOffset(Vec2 offset) { GetNode().SetLocalPosition({offset, 0}); }
    // From the parent's centre to this one's, with Y up: the offset that takes a centred sibling here.
    Vec2 CenterInParent();

    Rect ScreenRect() { return ToScreen().BoundsOf({Vec2(0), Size()}); }
    // Where layout places it, with its margin, before its own offset, turn and scale: where a dialog that is still
    // springing open will stand.
    Rect LaidOutScreenRect();
    Vec2 ScreenCenter() { return ScreenRect().Center(); }
    // From this widget's centre, with Y up: the offset that takes a centred child to the point.
    Vec2 ScreenToLocal(Vec2 screenPoint);
    // Sets the offset so that the centre lies on the point.
    void MoveToScreenPoint(Vec2 screenPoint);

    // These apply to everything under the widget too.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    void SetGreyed(bool isGreyed) { _isGreyed = isGreyed; }
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    // Whether the widget is meant to stand out of the box that holds it, as a close button on a dialog's corner does.
    bool Overhangs() const { return _overhangs; }
    // A scale beside the node's own, for a control that gives way under the finger.
    float Squash() const { return _squash; }
    void SetSquash(float scale) { _squash = scale; }

    // Whether touches stop here. Unless it is set, they do when a component of the node listens to them.
    bool Blocks() const;
    void SetBlocks(bool blocks) { _blocks = blocks; }

    // The rest is for the toolkit.
    void Invalidate();
    void LayOut();
    void AddGraphic(Graphic& graphic);
    void SetMask(const Mask& mask) { _mask = &mask; }
    std::span<Widget* const> ShownChildren();
    Rect ContentRect() const { return _box.Padding.Inside(_frame.Size()); }
    Rect LocalRect() const { return {Vec2(0), _frame.Size()}; }
    void Draw(Brush& brush);
    // The topmost widget that blocks, for a point in this widget's own space.
    Widget* HitTest(Vec2 point);

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;

    void SetLength(int axis, float units);
    Widget* Parent() const;
    Affine ToParent() const;
    Affine ToScreen();

    void Arrange(const Rect& frame);
    void PlaceFreely(const Rect& space, std::optional<int> scrollAxis, float gutter = 0);
    std::vector<Widget*> FlowChildren();
    std::vector<Rect> LineFrames(std::span<Widget* const> children, Vec2 space);
    std::vector<float> LineLengths(std::span<Widget* const> children, int axis, Vec2 space);
    std::vector<Rect> GridFrames(std::span<Widget* const> children, float width, float frameHeight);

    float WidthIn(Vec2 space, eAlign align);
    float HeightIn(float width, float space, eAlign align);
    float PreferredWidth();
    float PreferredHeight(float width);
    float ContentWidth();
    float ContentHeight(float width);
    float Limited(int axis, float length) const;
    bool CanScrollDown();
    bool FillsItsView();

    Box _box;
    Vec2 _pivot{0.5f};
    float _opacity = 1;
    float _squash = 1;
    bool _isGreyed = false;
    bool _clips = false;
    bool _overhangs = false;
    std::optional<bool> _blocks;

    std::vector<Graphic*> _graphics;
    const Mask* _mask = nullptr;
    std::vector<Widget*> _children;
    bool _areChildrenStale = true;

    Rect _frame{Vec2(0), Vec2(0)}; // from the parent's top left corner
    bool _isLayoutStale = true;
    std::optional<float> _preferredWidth;
    std::optional<Vec2> _preferredSize; // a width, and the height that goes with it
};

// The base of components that need their node to be a widget.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const { return _widget ? *_widget : *(_widget = &Widget::Of(GetNode())); }

    // Shows or hides the whole node.
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
    bool IsActive() const { return GetNode().IsActive(); }

protected:
    void Configure(Fields&) override { GetWidget(); }

private:
    mutable Widget* _widget = nullptr;
};

} // namespace Velk
