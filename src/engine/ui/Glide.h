#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace Velk {

// Eases a widget to the place that layout gives it, rather than letting it jump there, as tabs that trade widths do.
// It glides by its own offset, which is at rest at 0, over `glide` seconds.
class Glide final : public WidgetPart {
public:
    static constexpr float DefaultSeconds = 0.18f;

private:
    void Configure(Fields& fields) override;
    void OnDisable() override;
    void OnLateFrame() override;

    float _seconds = DefaultSeconds;
    std::optional<Vec2> _place;
    Tween _tween;
};

} // namespace Velk
