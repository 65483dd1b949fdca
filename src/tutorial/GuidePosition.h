#pragma once

#include "core/Message.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Widget.h"
#include "tutorial/Messages.h"

namespace Velk::Mobile {

// Tells whoever asked where the control that a guide is to point at lies on the screen.
inline void SendGuidePosition(eTutorialGuidePos guide, const WidgetPart& control)
{
    Message::Send(SetTutorialGuidePosMsg{.GuidePos = control.GetWidget().ScreenCenter(), .TutorialGuide = guide});
}

// For a control that is still moving into place.
inline Routine SendGuidePositionAfter(float seconds, eTutorialGuidePos guide, Ref<const WidgetPart> control)
{
    co_await WaitSeconds(seconds);
    if (control)
        SendGuidePosition(guide, *control);
}

} // namespace Velk::Mobile
