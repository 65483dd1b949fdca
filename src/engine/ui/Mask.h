#pragma once

#include "engine/ui/Widget.h"

namespace Velk {

// Shows its node's children only inside a rounded rectangle or, as a hole, only outside it.
class Mask final : public WidgetPart {
public:
    bool IsHole() const { return _isHole; }
    void Apply(Brush& brush) const;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { GetWidget().SetMask(*this); }

    float _radius = 0;
    bool _isHole = false;
};

} // namespace Velk
