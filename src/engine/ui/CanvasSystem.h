#pragma once

#include "base/Math.h"
#include "engine/scene/System.h"
#include "engine/ui/Pointer.h"

#include <memory>
#include <span>

namespace Velk {

class Brush;
class Canvas;
class Widget;

// Hands touches to the canvases that are shown, and draws them after the cameras.
class CanvasSystem final : public System {
public:
    // A line of text over everything, for this frame only. For developers' overlays.
    struct Label {
        Rect Area;
        std::string Text;
        float FontSize = 32;
        Color Tint;
        bool IsCentered = false;
    };

    CanvasSystem();
    ~CanvasSystem() override;

    static void ShowLabel(Label label);
    // Those shown since the frame began.
    static std::span<const Label> Labels();
    // The widget on which a touch at this screen point would land.
    static Widget* HitTest(Vec2 screenPoint);
    // Whether a touch on its middle would land on it or on something under its node.
    static bool IsUncovered(Widget& widget);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    eSystemOrder Order() const override { return eSystemOrder::Screens; }
    void BeginFrame() override;
    // Sketches every canvas, and tells the cameras what of theirs can be seen.
    void PrepareDraw() override;
    void Draw() override;

private:
    struct Output;

    void DrawWorldCanvases(Brush& brush) const;
    void DrawLabels(Brush& brush) const;

    std::vector<Canvas*> _canvases; // in drawing order
    std::vector<Label> _labels;
    PointerRouter _router;
    std::unique_ptr<Output> _output;
};

} // namespace Velk
