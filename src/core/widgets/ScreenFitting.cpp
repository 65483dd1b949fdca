#include "core/Message.h"
#include "core/Messages.h"
#include "core/registries/SceneManager.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Widget.h"

namespace Velk::Mobile {

// Keeps its widget clear of a notch at the top and the sides, and fits the strip that lies behind the notch.
class SafeArea final : public Component {
    void OnCreate() override
    {
        const Rect safe = Screen::SafeArea();
        Widget::Of(GetNode()).EditBox().Margin = {.Start = safe.Min, .End = {Screen::Width() - safe.Max.x, 0}};
        if (Node* strip = GetNode().Parent()->FindNode("_safeArea_Top"))
            Widget::Of(*strip).SetHeight(safe.Min.y);
    }
};
VELK_COMPONENT(SafeArea);

// Announces each change of orientation once. The canvas itself always has the screen's size.
class AutoCanvasScaler final : public Component {
    struct LastChange {
        std::optional<eScreenOrientation> previousOrientation;
    };

    void OnLateFrame() override
    {
        const eScreenOrientation orientation = Screen::Orientation();
        if (orientation != eScreenOrientation::Portrait && !SceneManager::IsBattleScene(SceneManager::CurrentScene()))
            return;
        if (std::exchange(Engine::Get<LastChange>().previousOrientation, orientation) == orientation)
            return;
        previousAspect = Screen::Height() / Screen::Width();
        Message::Send(UpdateScreenOrientationMsg{.AspectRatio = previousAspect, .CurrentOrientation = orientation});
    }

    float previousAspect = 0;
};
VELK_COMPONENT(AutoCanvasScaler);

} // namespace Velk::Mobile
