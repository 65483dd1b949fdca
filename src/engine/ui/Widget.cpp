/*
 * Keeps a widget's settings, maps its space to the screen, draws it and finds what a touch hits.
 * Changes that affect layout go through Invalidate, and the questions about size and place call
 * LayOut first, which works down from the root. Draw and HitTest walk the same children through
 * the same ToParent map, in opposite orders, and use the frames as they stand without laying out.
 */
#include "engine/ui/Widget.h"

#include "engine/device/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/draw/Brush.h"

namespace Velk {
namespace {

// How far outside its rectangle a widget may draw and still be sure to be seen: shadows, badges, ribbons.
constexpr float Overhang = 160;

Vec2 FlipY(Vec2 vector) { return {vector.x, -vector.y}; }

} // namespace

VELK_COMPONENT(Widget);

void Widget::Configure(Fields& fields)
{
    _box.Read(fields);
    fields.Read("pivot", _pivot);
    fields.Read("opacity", _opacity);
    fields.Read("grey", _isGreyed);
    fields.Read("clip", _clips);
    fields.Read("overhang", _overhangs);
    fields.Read("blocks", _blocks);
    // Giving only one of the two sets the other to 0.
    if (fields.Has("x") || fields.Has("y"))
        SetOffset({fields.Get("x", 0.0f), fields.Get("y", 0.0f)});
    if (const auto angle = fields.Find<float>("angle"))
        GetNode().SetLocalRotation(AroundAxis(Axis::Forward, *angle));
}

void Widget::OnChildrenChanged()
{
    _areChildrenStale = true;
    Invalidate();
}

void Widget::Invalidate()
{
    // Ancestors are marked as well, because their preferred sizes depend on this one and Arrange
    // stops at a widget that is neither stale nor resized. Nodes without a widget are passed over,
    // not treated as the end.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (Widget* widget = node->Find<Widget>()) {
            widget->_isLayoutStale = true;
            widget->_preferredWidth.reset();
            widget->_preferredSize.reset();
        }
    }
}

Box& Widget::EditBox()
{
    Invalidate();
    return _box;
}

Vec2 Widget::Size()
{
    LayOut();
    return _frame.Size();
}

void Widget::SetSize(Vec2 size)
{
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetLength(int axis, float units)
{
    // Setting the length it already has leaves the layout valid, so this may be called every
    // frame.
    if (const Length length{Length::eKind::Units, units}; _box.Size[axis] != length)
        EditBox().Size[axis] = length;
}

Vec2 Widget::CenterInParent()
{
    LayOut();
    const Widget* parent = Parent();
    // Frames count from the parent's top left with Y down. In a 200 by 100 parent, a frame centred
    // at (150, 30) is (50, -20) from the centre, which flips to (50, 20) before the offset is
    // added.
    return parent ? FlipY(_frame.Center() - parent->LocalRect().Center()) + Offset() : Offset();
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) { return FlipY(ToScreen().Inverse() * screenPoint - Size() / 2.0f); }

void Widget::MoveToScreenPoint(Vec2 screenPoint)
{
    if (Widget* parent = Parent())
        SetOffset(Offset() + parent->ScreenToLocal(screenPoint) - CenterInParent());
}

bool Widget::Blocks() const { return _blocks ? *_blocks : !PointerListener::On(GetNode()).empty(); }

void Widget::AddGraphic(Graphic& graphic)
{
    // Kept in order of depth, with equals in order of arrival. Depth is read here only, so a later
    // change of it does not reorder the list.
    _graphics.insert(std::ranges::upper_bound(_graphics, graphic.Depth(), {}, &Graphic::Depth), &graphic);
    Invalidate();
}

// On a canvas a plain node counts as a widget that fills its parent.
std::span<Widget* const> Widget::ShownChildren()
{
    if (_areChildrenStale) {
        _children.clear();
        // A child with its own canvas is left out, matching Parent, which gives such a child no
        // parent.
        for (Node* child : GetNode().ChildView())
            if (child->IsActive() && !child->Find<Canvas>())
                _children.push_back(&Of(*child));
        _areChildrenStale = false;
    }
    return _children;
}

Widget* Widget::Parent() const
{
    Node* parent = GetNode().Parent();
    if (!parent || GetNode().Find<Canvas>())
        return nullptr;
    Widget* widget = parent->Find<Widget>();
    return widget || !parent->FindInParents<Canvas>() ? widget : &Of(*parent);
}

Affine Widget::ToParent() const
{
    const Node& node = GetNode();
    const Vec2 scale = Vec2(node.LocalScale()) * _squash;
    const Vec2 pivot = _pivot * _frame.Size();
    Affine map{.X = FlipY(node.LocalRotation() * Axis::Right) * scale.x,
               .Y = -FlipY(node.LocalRotation() * Axis::Up) * scale.y};
    // Puts the pivot back where it was before turning and scaling. A 100 by 100 frame at (10, 10),
    // scaled by 2 about its middle, gets the origin 10 + 50 - 100 = -40 and so spans -40 to 160,
    // still centred on 60.
    map.Origin = _frame.Min + pivot + FlipY(Offset()) - map.Turn(pivot);
    return map;
}

Affine Widget::ToScreen()
{
    LayOut();
    Affine map;
    Widget* widget = this;
    for (; Widget* parent = widget->Parent(); widget = parent)
        map = widget->ToParent() * map;
    const Canvas* canvas = widget->GetNode().Find<Canvas>();
    return (canvas ? canvas->ToScreen() : widget->ToParent()) * map;
}

Rect Widget::LaidOutScreenRect()
{
    Widget* parent = Parent();
    if (!parent)
        return ScreenRect();
    LayOut();
    return parent->ToScreen().BoundsOf({_frame.Min - _box.Margin.Start, _frame.Max + _box.Margin.End});
}

// A hidden widget has no place in its parent's flow, so it is measured as if it stood alone.
void Widget::LayOut()
{
    Widget* parent = Parent();
    if (!parent) {
        PlaceFreely({Vec2(0), Screen::Size()}, std::nullopt);
        return;
    }
    // The climb ends at the root, whose Arrange reaches the shown widgets below that need it. Only
    // a hidden one is left to place by itself on the way back.
    parent->LayOut();
    if (!GetNode().IsActive())
        PlaceFreely(parent->ContentRect(), parent->_box.ScrollAxis, parent->_box.ScrollGutter);
}

void Widget::Draw(Brush& brush)
{
    if (_opacity <= 0)
        return;
    brush.Fade(_opacity);
    if (_isGreyed)
        brush.TurnGrey();
    for (Graphic* graphic : _graphics)
        graphic->Draw(brush);

    // Clip and mask follow the widget's own graphics, so they cut its children only.
    if (_clips)
        brush.Clip(LocalRect());
    if (_mask && _mask->IsEnabled())
        _mask->Apply(brush);
    for (Widget* child : ShownChildren()) {
        const Brush::Scope scope(brush);
        brush.Transform(child->ToParent());
        // Only children in a row, column or grid are skipped when out of reach; free and anchored
        // ones are drawn wherever they stand.
        const bool isListed = _box.Layout != eLayout::Free && !child->_box.IsAnchored;
        if (!brush.IsCollapsed() && (!isListed || brush.Reaches({Vec2(-Overhang), child->_frame.Size() + Overhang})))
            child->Draw(brush);
    }
}

Widget* Widget::HitTest(Vec2 point)
{
    const bool isInside = LocalRect().Contains(point);
    if (_clips && !isInside)
        return nullptr;
    // A plain mask lets touches through to the children inside the rectangle, a hole only outside
    // it.
    if (!_mask || !_mask->IsEnabled() || _mask->IsHole() != isInside) {
        const std::span<Widget* const> children = ShownChildren();
        // Children are drawn first to last, so the search runs backwards to meet the topmost
        // first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // A collapsed map has no inverse to bring the point into the child's space.
            const Affine map = (*child)->ToParent();
            if (Widget* hit = map.IsCollapsed() ? nullptr : (*child)->HitTest(map.Inverse() * point))
                return hit;
        }
    }
    return isInside && Blocks() ? this : nullptr;
}

} // namespace Velk
