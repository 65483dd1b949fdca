#pragma once

#include "engine/ui/Widget.h"

namespace Velk {

// The way in which a graphic appears as its fill amount grows. The two round ways start at the top.
VELK_ENUM(eReveal, Right, Left, Up, Down, Clockwise, CounterClockwise);

// Something drawn in a widget's rectangle. Its colour multiplies whatever it draws.
class Graphic : public WidgetPart {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    float FillAmount() const { return _fillAmount; }
    // Kept within 0 and 1; 0 / 0 counts as empty.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    // Several graphics on one node are drawn in this order.
    enum class eDepth { Back, Middle, Front };
    virtual eDepth Depth() const { return eDepth::Middle; }
    virtual float NaturalWidth() { return 0; }
    virtual float NaturalHeight(float) { return 0; }
    void Draw(Brush& brush);

protected:
    void Configure(Fields& fields) override;
    void OnCreate() override { GetWidget().AddGraphic(*this); }

    virtual void Paint(Brush& brush) = 0;
    // Hides what the fill amount leaves out.
    virtual void CutToFill(Brush& brush) const;

    bool IsRevealedRound() const { return _reveal >= eReveal::Clockwise; }
    Rect FilledPart(Rect whole) const;

    Color _color;

private:
    float _fillAmount = 1;
    eReveal _reveal = eReveal::Right;
    bool _isAdditive = false;
};

} // namespace Velk
