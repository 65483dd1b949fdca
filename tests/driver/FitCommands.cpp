#include "base/Strings.h"
#include "driver/Driver.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <map>
#include <set>

// Holds what is on the screen to the canvas rule: words whole and big enough to read, targets big enough for a finger,
// nothing beyond the screen or the list that shows it, and no two controls on one spot.
namespace Velk::Drive {
namespace {

constexpr float SmallestText = 32;
constexpr float SmallestTarget = 110;
// What a rectangle may stray by, for rounding and for an outline that meets an edge.
constexpr float Slack = 2;
constexpr float Invisible = 0.05f;

// What shows a part of the widgets under it: a list along its axis, or a cut in both.
struct Viewport {
    Rect Area;
    std::optional<int> ScrollAxis;
};

struct Target {
    Node* Node;
    Rect Visible;
};

bool IsInside(const Rect& inner, const Rect& outer)
{
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

std::string Place(const Rect& rect)
{
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", rect.Min.x, rect.Min.y, rect.Width(), rect.Height());
}

class Inspection {
public:
    void Canvas(Canvas& canvas)
    {
        _canvas = &canvas;
        const Rect screen{Vec2(0), Screen::Size()};
        Visit(canvas.GetNode(), 1, {{screen, std::nullopt}});
    }

    void CheckOverlaps()
    {
        for (std::size_t i = 0; i < _targets.size(); ++i)
            for (std::size_t j = i + 1; j < _targets.size(); ++j) {
                const Target &a = _targets[i], &b = _targets[j];
                const Rect both = a.Visible.Intersection(b.Visible);
                if (both.Width() > Slack && both.Height() > Slack && !a.Node->IsWithin(*b.Node) &&
                    !b.Node->IsWithin(*a.Node))
                    Fault(*a.Node, fmt::format("overlaps {}", b.Node->FullName()));
            }
    }

    // By the node and what is wrong with it, which stays the same as a list scrolls.
    const std::map<std::string, std::string>& Faults() const { return _faults; }

private:
    void Visit(Node& node, float opacity, std::vector<Viewport> viewports)
    {
        Widget* widget = node.Find<Widget>();
        if (widget) {
            opacity *= widget->Opacity();
            if (opacity < Invisible)
                return;
            Check(node, *widget, opacity, viewports);
            if (ScrollView* list = node.Find<ScrollView>())
                viewports.push_back({widget->ScreenRect(), list->Axis()});
            else if (widget->Clips() || (node.Find<Mask>() && !node.Find<Mask>()->IsHole()))
                viewports.push_back({widget->ScreenRect(), std::nullopt});
        }
        for (Node* child : node.ChildView())
            if (child->IsShown() && !child->Find<Velk::Canvas>())
                Visit(*child, opacity, viewports);
    }

    void Check(Node& node, Widget& widget, float opacity, const std::vector<Viewport>& viewports)
    {
        const Rect rect = widget.ScreenRect();
        if (rect.IsEmpty() || IsBuried(rect))
            return;
        Text* text = node.Find<Text>();
        const bool isShownText = text && text->Alpha() * opacity >= Invisible && !Trim(text->PlainText()).empty();
        Control* control = node.Find<Control>();
        const bool isTarget = control || (node.Find<Slider>() && !PointerListener::On(node).empty());
        if (!isShownText && !isTarget && !node.Find<Panel>() && !node.Find<ScrollView>())
            return;

        if (isShownText) {
            if (const float size = text->ShownFontSize(); size < SmallestText - 0.5f)
                Fault(node, fmt::format("\"{}\" is {:.0f} units high", Words(*text), size));
            if (text->IsCut())
                Fault(node, fmt::format("\"{}\" does not fit", Words(*text)));
        }
        if (isTarget && std::min(rect.Width(), rect.Height()) < SmallestTarget - 0.5f)
            Fault(node, "is too small to touch");

        // A list shows whatever lies along it by scrolling, so that only needs to be shorter than the list. Within a
        // list the screen is the list's concern.
        Rect visible = rect;
        const auto innermostList = std::ranges::find_if(viewports.rbegin(), viewports.rend(),
                                                        [](const Viewport& v) { return v.ScrollAxis.has_value(); });
        const bool isInList = innermostList != viewports.rend();
        for (const Viewport& viewport : viewports) {
            visible = visible.Intersection(viewport.Area);
            const bool isScreen = &viewport == &viewports.front();
            if (isInList && &viewport < &*innermostList)
                continue;
            if (viewport.ScrollAxis ? FitsAcross(rect, viewport) : IsInside(rect, viewport.Area))
                continue;
            if (isScreen && (isShownText || isTarget || !IsDecoration(node, rect, viewport.Area)))
                Fault(node, "lies outside the screen");
            else if (viewport.ScrollAxis)
                Fault(node, "cannot be seen whole in its list");
            else if (!isScreen && (isShownText || isTarget))
                Fault(node, "is cut off by its frame");
        }
        if (isTarget && !visible.IsEmpty() && CanvasSystem::IsUncovered(widget))
            _targets.push_back({&node, visible});
    }

    // Under a canvas drawn above, such as a popup's over a battle screen that goes on behind it.
    bool IsBuried(const Rect& rect) const
    {
        const Widget* hit = CanvasSystem::HitTest(glm::clamp(rect.Center(), Vec2(0), Screen::Size() - 1.0f));
        const Velk::Canvas* above = hit ? hit->GetNode().FindInParents<Velk::Canvas>() : nullptr;
        return above && above != _canvas && above->Order() > _canvas->Order();
    }

    // A backdrop or a bar that spans the screen, or a bare shape such as a highlight, may run past its edges on
    // purpose.
    static bool IsDecoration(const Node& node, const Rect& rect, const Rect& screen)
    {
        return rect.Width() >= screen.Width() - Slack || rect.Height() >= screen.Height() - Slack ||
               std::ranges::none_of(node.ChildView(), &Node::IsShown);
    }

    static bool FitsAcross(const Rect& rect, const Viewport& viewport)
    {
        const int along = *viewport.ScrollAxis, across = 1 - along;
        return rect.Min[across] >= viewport.Area.Min[across] - Slack &&
               rect.Max[across] <= viewport.Area.Max[across] + Slack &&
               rect.Size()[along] <= viewport.Area.Size()[along] + Slack;
    }

    static std::string Words(const Text& text) { return ReplaceAll(text.PlainText(), "\n", "\\n"); }

    void Fault(Node& node, const std::string& what)
    {
        _faults.try_emplace(node.FullName() + ' ' + what,
                            fmt::format("{} {} {}", node.FullName(), Place(Widget::Of(node).ScreenRect()), what));
    }

    const Velk::Canvas* _canvas = nullptr;
    std::vector<Target> _targets;
    std::map<std::string, std::string> _faults;
};

} // namespace

// Reports every fault of what is shown, under that name; the script fails at its end.
VELK_COMMAND("fit NAME")
{
    Inspection inspection;
    for (Canvas* canvas : Node::Root().FindAllInTree<Canvas>())
        if (canvas->Space() == eCanvasSpace::Screen)
            inspection.Canvas(*canvas);
    inspection.CheckOverlaps();
    static std::set<std::string> reported; // what shows on many screens is told once
    for (const auto& [key, fault] : inspection.Faults())
        if (reported.insert(key).second)
            driver.ReportFault(fmt::format("{}: {}", arguments[0], fault));
}

} // namespace Velk::Drive
