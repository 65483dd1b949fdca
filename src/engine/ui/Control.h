#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velk {

// Lets the game add components of its own, such as a press sound, to every control that a template builds.
struct ControlDressing {
    Callback<Node&> Dress;
};

// What buttons, toggles and the like share: they give way under the finger, turn grey while they cannot be used, and
// put a panel, a picture and words on their own node when the template gives a fill, a sprite or a text.
class Control : public WidgetPart, public PointerListener {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    bool IsPressed() const { return _pressCount > 0 && _isInteractable; }

protected:
    void Configure(Fields& fields) override;
    void OnDisable() override;

    virtual void OnUse() = 0;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    bool _isInteractable = true;
    bool _greysOut = true;
    int _pressCount = 0;
    float _pressedScale = 0.93f;
    TaskHandle _rebound;
};

} // namespace Velk
