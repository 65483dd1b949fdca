#pragma once

#include "engine/ui/Widget.h"

namespace Velk {

VELK_ENUM(eCanvasSpace, Screen, World);

// The root of a tree of widgets. A screen canvas covers the screen and takes touches. A world canvas is centred on its
// node, whose scale turns canvas units into metres; it is seen through the main camera, over the world.
class Canvas final : public WidgetPart {
public:
    eCanvasSpace Space() const { return _space; }
    // Higher orders are drawn later.
    int Order() const { return _order; }
    void SetOrder(int order);
    // Screen units to one canvas unit.
    float ScaleFactor() const { return glm::length(ToScreen().X); }
    // Collapsed for a world canvas that no camera has in front of it.
    Affine ToScreen() const;

private:
    void Configure(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    eCanvasSpace _space = eCanvasSpace::Screen;
    int _order = 0;
};

// Fades everything under its node as one.
class CanvasGroup final : public WidgetPart {
public:
    float Alpha() const { return GetWidget().Opacity(); }
    void SetAlpha(float alpha) { GetWidget().SetOpacity(alpha); }
};

} // namespace Velk
