#include "base/Utf8.h"
#include "driver/Driver.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Velk::Drive {
namespace {

constexpr int TappingFinger = 0;
// How long something that is still sliding or growing into place may take to come under the finger.
constexpr double SettlingSeconds = 0.5;

// The fingers that `press` put down, by the path that they are on.
struct HeldFingers {
    std::map<std::string, TouchEvent> ByPath;
    int Count = 0;
};

void Touch(Driver& driver, eTouchPhase phase, int finger, Vec2 point)
{
    Input::Push(TouchEvent{phase, finger, point});
    driver.Step();
}

// Scrolls the node into view, and gives what a touch on its middle lands on.
Node* TouchedNode(Node& node)
{
    Widget& widget = Widget::Of(node);
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (ScrollView* view = above->Find<ScrollView>())
            view->ScrollIntoView(widget);
    const Widget* hit = CanvasSystem::HitTest(widget.ScreenCenter());
    return hit ? &hit->GetNode() : nullptr;
}

bool IsReachable(Node& node)
{
    const Node* hit = TouchedNode(node);
    return hit && (hit->IsWithin(node) || (node.IsWithin(*hit) && PointerListener::On(node).empty()));
}

// A finger meets a control where it stands. One that is still growing or sliding into place has moved by the frame
// in which the touch arrives, which on a slow frame can be off the control, so it is touched once it stands still on
// two frames running; one that never does, such as a pulse, is touched where it is.
Vec2 ReachableCenter(Driver& driver, const std::string& path)
{
    std::optional<Rect> seen;
    const auto isStillInReach = [&path, &seen] {
        Node& node = Driver::RequireShown(path);
        const Rect now = Widget::Of(node).ScreenRect();
        const bool isStill = seen && glm::all(glm::lessThan(glm::abs(now.Min - seen->Min), Vec2(0.5f))) &&
                             glm::all(glm::lessThan(glm::abs(now.Max - seen->Max), Vec2(0.5f)));
        seen = now;
        return isStill && IsReachable(node);
    };
    const auto isReachable = [&path] { return IsReachable(Driver::RequireShown(path)); };
    if (!driver.RunUntil(isStillInReach, SettlingSeconds) && !driver.RunUntil(isReachable, SettlingSeconds)) {
        const Node* hit = TouchedNode(Driver::RequireShown(path));
        Fatal("{} {}", path, hit ? "is covered by " + hit->FullName() : "takes no touches");
    }
    return Widget::Of(Driver::RequireShown(path)).ScreenCenter();
}

void Slide(Driver& driver, TouchEvent& touch, Vec2 travel, double seconds)
{
    const Vec2 start = touch.Position;
    const long frames = std::max(std::lround(seconds * Engine::TargetFrameRate()), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        touch.Position = start + travel * (static_cast<float>(frame) / static_cast<float>(frames));
        Touch(driver, eTouchPhase::Moved, touch.Finger, touch.Position);
    }
}

void Swipe(Driver& driver, Vec2 start, Vec2 travel, double seconds)
{
    TouchEvent touch{eTouchPhase::Began, TappingFinger, start};
    Touch(driver, eTouchPhase::Began, touch.Finger, start);
    Slide(driver, touch, travel, seconds);
    Touch(driver, eTouchPhase::Ended, touch.Finger, touch.Position);
}

void Tap(Driver& driver, Vec2 point)
{
    Touch(driver, eTouchPhase::Began, TappingFinger, point);
    Touch(driver, eTouchPhase::Ended, TappingFinger, point);
}

std::string Describe(Node& node)
{
    std::string line = node.Name();
    if (Widget* widget = node.Find<Widget>()) {
        const Rect rect = widget->ScreenRect();
        line += fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f})", rect.Min.x, rect.Min.y, rect.Width(), rect.Height());
    }
    if (Text* text = node.Find<Text>()) {
        line += fmt::format(" \"{}\" {:.0f}{}", ReplaceAll(text->PlainText(), "\n", "\\n"), text->ShownFontSize(),
                            text->IsCut() ? " cut" : "");
    }
    if (const Image* image = node.Find<Image>())
        line += fmt::format(" [{}]", image->GetSprite() ? image->GetSprite()->Name() : "no sprite");
    if (const Toggle* toggle = node.Find<Toggle>())
        line += toggle->IsOn() ? " on" : " off";
    if (const Control* control = node.Find<Control>(); control && !control->IsInteractable())
        line += " disabled";
    return line;
}

void PrintTree(Node& node, int depth)
{
    fmt::print("{:{}}{}\n", "", depth * 2, Describe(node));
    for (Node* child : node.Children())
        if (child->IsShown())
            PrintTree(*child, depth + 1);
}

std::vector<Vec2> ReachableControls()
{
    std::vector<Vec2> centers;
    for (Control* control : Node::Root().FindAllInTree<Control>())
        if (CanvasSystem::IsUncovered(control->GetWidget()))
            centers.push_back(control->GetWidget().ScreenCenter());
    return centers;
}

} // namespace

VELK_COMMAND("tap PATH") { Tap(driver, ReachableCenter(driver, arguments[0])); }

VELK_COMMAND("press PATH")
{
    const Vec2 point = ReachableCenter(driver, arguments[0]);
    HeldFingers& held = Engine::Get<HeldFingers>();
    const TouchEvent touch{eTouchPhase::Began, ++held.Count, point};
    if (!held.ByPath.emplace(arguments[0], touch).second)
        Fatal("{} is already pressed", arguments[0]);
    Touch(driver, touch.Phase, touch.Finger, point);
}

VELK_COMMAND("release PATH")
{
    const auto held = Engine::Get<HeldFingers>().ByPath.extract(arguments[0]);
    if (!held)
        Fatal("{} is not pressed", arguments[0]);
    Touch(driver, eTouchPhase::Ended, held.mapped().Finger, held.mapped().Position);
}

// DY counts downwards. A finger that `press` put on the path moves and stays down.
VELK_COMMAND("drag PATH DX DY S")
{
    const Vec2 travel(arguments.Number(1), arguments.Number(2));
    auto& held = Engine::Get<HeldFingers>().ByPath;
    if (const auto finger = held.find(arguments[0]); finger != held.end())
        Slide(driver, finger->second, travel, arguments.Number(3));
    else
        Swipe(driver, ReachableCenter(driver, arguments[0]), travel, arguments.Number(3));
}

// Hangul arrives as from an input method: first composed, then finished.
VELK_COMMAND("type TEXT")
{
    if (!Input::TextEntry())
        Fatal("no field has the keyboard");
    for (const char32_t code : Utf8::Decode(arguments[0])) {
        const std::string character = Utf8::Encode({&code, 1});
        if (character.size() > 1) {
            Input::Push(TextEvent{.Text = character, .IsComposing = true});
            driver.Step();
        }
        Input::Push(TextEvent{.Text = character});
        driver.Step();
    }
}

VELK_COMMAND("expect PATH TEXT")
{
    std::vector<std::string> shown;
    for (const Text* text : Driver::RequireShown(arguments[0]).FindAllInTree<Text>())
        shown.push_back(text->PlainText());
    if (std::ranges::none_of(shown, [&](const std::string& text) { return Contains(text, arguments[1]); }))
        Fatal("{} does not show \"{}\" but \"{}\"", arguments[0], arguments[1], fmt::join(shown, "\", \""));
}

VELK_COMMAND("dump [PATH]") { PrintTree(arguments.size() > 0 ? Driver::RequireShown(arguments[0]) : Node::Root(), 0); }

// Most touches aim at a control, since touches just anywhere would rarely get past the first screen.
VELK_COMMAND("monkey N")
{
    Random& random = driver.GetRandom();
    const auto anywhere = [&random] {
        return Vec2{random.Range(0.0f, Screen::Width()), random.Range(0.0f, Screen::Height())};
    };
    for (int touch = 0; touch < arguments.Integer(0); ++touch) {
        const std::vector<Vec2> controls = ReachableControls();
        const int choice = random.Range(0, 10);
        const Vec2 point =
            choice < 6 && !controls.empty() ? controls[random.Range(0, static_cast<int>(controls.size()))] : anywhere();
        if (choice < 8)
            Tap(driver, point);
        else
            Swipe(driver, point, (anywhere() - point) / 2.0f, 0.15);
        driver.Wait(random.Range(0.0f, 0.3f));
    }
}

} // namespace Velk::Drive
