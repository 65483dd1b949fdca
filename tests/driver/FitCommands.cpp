#include "base/Strings.h"
#include "core/elements/APopup.h"
#include "driver/Driver.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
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
        Visit(canvas.GetNode(), 1, {{screen, std::nullopt}}, nullptr);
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

    // A toast may lie over the dimmed screen around a dialog, never over its panel, its title or its close button.
    void CheckToast()
    {
        Node* toast = Driver::FindShown("AlertPopup/_view");
        if (!toast)
            return;
        const Rect words = Widget::Of(*toast).ScreenRect();
        for (Mobile::APopup* popup : Mobile::PopupManager::ShownPopups()) {
            Node* view = popup->GetNode().FindNode("_view");
            if (!view || view == toast || !popup->DialogArea())
                continue;
            const Rect both = words.Intersection(Driver::DrawnRect(*view));
            if (both.Width() > Slack && both.Height() > Slack)
                Fault(*toast, fmt::format("lies over {}", popup->GetNode().Name()));
        }
    }

    // By the node and what is wrong with it, which stays the same as a list scrolls.
    const std::map<std::string, std::string>& Faults() const { return _faults; }

private:
    // The box is the nearest drawn piece above the node, which should hold it whole, if there is one.
    void Visit(Node& node, float opacity, std::vector<Viewport> viewports, Node* box)
    {
        Widget* widget = node.Find<Widget>();
        if (widget) {
            opacity *= widget->Opacity();
            if (opacity < Invisible)
                return;
            Check(node, *widget, opacity, viewports, box);
            const bool isFrame =
                node.Find<ScrollView>() || widget->Clips() || (node.Find<Mask>() && !node.Find<Mask>()->IsHole());
            if (isFrame)
                viewports.push_back({widget->ScreenRect(), node.Find<ScrollView>()
                                                               ? std::optional(node.Find<ScrollView>()->Axis())
                                                               : std::nullopt});
            // What a list or a frame cuts is their concern; what hangs out on purpose takes its children along.
            if (IsBox(node))
                box = &node;
            else if (isFrame || widget->Overhangs())
                box = nullptr;
        }
        for (Node* child : node.ChildView())
            if (child->IsShown() && !child->Find<Velk::Canvas>())
                Visit(*child, opacity, viewports, box);
    }

    void Check(Node& node, Widget& widget, float opacity, const std::vector<Viewport>& viewports, Node* box)
    {
        const Rect rect = widget.ScreenRect();
        if (rect.IsEmpty() || IsBuried(rect))
            return;
        Text* text = node.Find<Text>();
        const bool isShownText = text && text->Alpha() * opacity >= Invisible && !Trim(text->PlainText()).empty();
        Control* control = node.Find<Control>();
        const bool isTarget = control || (node.Find<Slider>() && !PointerListener::On(node).empty());
        if (box && !widget.Overhangs())
            CheckInBox(node, rect, isShownText ? text : nullptr, isTarget, *box);
        if (!widget.Overhangs() && (isShownText || isTarget || std::ranges::any_of(node.ChildView(), &Node::IsShown)))
            CheckInLine(node, widget, rect);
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

    // Words in a card, a button on a panel, a pill in a row of a dialog: each stays inside the piece that holds it.
    // Words on a piece of their own are held to it by shrinking, which IsCut reports; a bare shape, such as a glow or a
    // selection rim, may stand out.
    void CheckInBox(Node& node, const Rect& rect, Text* text, bool isTarget, Node& box)
    {
        const bool isPiece = IsBox(node) && std::ranges::any_of(node.ChildView(), &Node::IsShown);
        if (text && IsBox(node) && !isTarget && !isPiece)
            return;
        if (!text && !isTarget && !isPiece)
            return;
        const Rect drawn = text && !IsBox(node) ? text->ShownWordsRect() : rect;
        if (!IsInside(drawn, Widget::Of(box).ScreenRect()))
            Fault(node, fmt::format("runs out of {}", box.FullName()));
    }

    // A row or a column too short for what it lines up pushes its last pieces over its padding, into the rim of the
    // panel that holds it or out of it. A piece given a margin below zero means to stand out, and a bare shape or a
    // turned card may.
    void CheckInLine(Node& node, Widget& widget, const Rect& rect)
    {
        Widget* line = node.Parent() ? node.Parent()->Find<Widget>() : nullptr;
        if (!line || widget.GetBox().IsAnchored)
            return;
        const eLayout layout = line->GetBox().Layout;
        if (layout != eLayout::Row && layout != eLayout::Column)
            return;
        const int axis = layout == eLayout::Row ? 0 : 1;
        const Insets& margin = widget.GetBox().Margin;
        if (margin.Start[axis] < 0 || margin.End[axis] < 0)
            return;
        const Rect lineRect = line->ScreenRect();
        if (line->Size()[axis] <= 0)
            return;
        const float scale = lineRect.Size()[axis] / line->Size()[axis];
        if (std::abs(rect.Width() - widget.Size().x * scale) > Slack)
            return; // turned, which widens its bounds
        const Insets& padding = line->GetBox().Padding;
        if (rect.Min[axis] < lineRect.Min[axis] + padding.Start[axis] * scale - Slack ||
            rect.Max[axis] > lineRect.Max[axis] - padding.End[axis] * scale + Slack)
            Fault(node, fmt::format("overflows its {}", layout == eLayout::Row ? "row" : "column"));
    }

    // A piece that draws a box of its own around what it holds, or a control, which is a box to the finger.
    static bool IsBox(Node& node)
    {
        if (node.Find<Control>())
            return true;
        if (const Panel* panel = node.Find<Panel>())
            return panel->Alpha() > Invisible && (panel->Look().Top.A > Invisible ||
                                                  panel->Look().Bottom.A > Invisible || panel->Look().Border.Width > 0);
        if (const Image* image = node.Find<Image>())
            return image->GetSprite() && image->Alpha() > Invisible;
        if (const RawImage* picture = node.Find<RawImage>())
            return picture->GetTexture() && picture->Alpha() > Invisible;
        return false;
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

Inspection Inspect()
{
    Inspection inspection;
    for (Canvas* canvas : Node::Root().FindAllInTree<Canvas>())
        if (canvas->Space() == eCanvasSpace::Screen)
            inspection.Canvas(*canvas);
    inspection.CheckOverlaps();
    inspection.CheckToast();
    return inspection;
}

} // namespace

// Reports every fault of what is shown, under that name; the script fails at its end.
VELK_COMMAND("fit NAME")
{
    static std::set<std::string> reported; // what shows on many screens is told once
    const Inspection inspection = Inspect();
    for (const auto& [key, fault] : inspection.Faults())
        if (reported.insert(key).second)
            driver.ReportFault(fmt::format("{}: {}", arguments[0], fault));
}

// Holds the fit check itself to account: what is shown must have just these faults, each known by a part of its node's
// name and what is wrong with it, such as "label runs out of".
VELK_COMMAND("expect-fit [FAULT]...")
{
    const std::span<const std::string> expected = arguments.Words();
    std::vector<std::string> unexpected;
    std::vector<bool> isFound(expected.size());
    const Inspection inspection = Inspect();
    for (const auto& [key, fault] : inspection.Faults()) {
        const auto match = std::ranges::find_if(expected, [&](const std::string& part) { return Contains(key, part); });
        if (match == expected.end())
            unexpected.push_back(fault);
        else
            isFound[match - expected.begin()] = true;
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!isFound[i])
            Fatal("No fault is \"{}\"", expected[i]);
    if (!unexpected.empty())
        Fatal("Faults not expected:\n{}", fmt::join(unexpected, "\n"));
}

} // namespace Velk::Drive
