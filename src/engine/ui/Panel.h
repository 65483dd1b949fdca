#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/draw/PanelLook.h"

namespace Velk {

// A rounded rectangle that needs no art: the body of dialogs, buttons, bars and curtains.
class Panel final : public Graphic {
public:
    const PanelLook& Look() const { return _look; }
    void SetLook(const PanelLook& look) { _look = look; }
    // Takes the look of a style of the theme.
    void SetStyle(std::string_view name);

    eDepth Depth() const override { return eDepth::Back; }

private:
    void Configure(Fields& fields) override;
    void Paint(Brush& brush) override;
    void CutToFill(Brush& brush) const override;

    PanelLook _look;
};

} // namespace Velk
