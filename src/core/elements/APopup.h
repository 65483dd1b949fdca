#pragma once

#include "core/elements/AScreenElement.h"
#include "core/registries/PopupManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Box.h"
#include "engine/ui/Pointer.h"

namespace Velk::Mobile {

// A popup. Its template is 2D/Popups/<class name>, with the content under a node named _view.
// It hears, and by default ignores, the touches that land on it outside its controls. With notice="true" it takes its
// turn among the notices (PopupManager).
class APopup : public AScreenElement, public PointerListener {
public:
    void Enter() final;
    // Unlike a UI's, a popup's OnExit runs while it still counts as active and still hears the bus.
    void Exit() final;
    // Where its view stands once open, its margin included, when the view is a dialog rather than a layer over the
    // whole popup; in screen points.
    std::optional<Rect> DialogArea() const;
    // Lays the dialog out below a line this many screen units from the top, for a toast that has no room elsewhere;
    // 0 puts it back. What in it can give way does; a dialog that still does not fit stands as low as the screen
    // lets it. The popup manager asks this of every dialog while a toast needs the room.
    void LeaveHeadroom(float headroom);

protected:
    void Configure(Fields& fields) override;

    // Grows the view from nothing, as result popups do.
    void PopIn();

    Bound<Node> _view{this, "_view"};

private:
    static constexpr float DimFadeSeconds = 0.15f;

    void FadeInDim();

    bool _isNotice = false;
    std::optional<float> _dimAlpha;
    Tween _dimFade;
    std::optional<Insets> _usualMargin; // the dialog's own, while it leaves headroom
};

} // namespace Velk::Mobile
