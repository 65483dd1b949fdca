#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Pointer.h"

namespace Velk::Mobile {

VELK_ENUM(eButtonType, Default, Close, Menu);

// A control's answer to the finger: its sound, and its picture shrinking a little. Every control gets one.
class ButtonDirection final : public Component, public PointerListener {
public:
    eButtonType ButtonType = eButtonType::Default;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { _scale = _imageTr ? _imageTr->LocalScale() : Vec3(1); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { ScalePicture(1); }

    void ScalePicture(float factor);

    MaybeBound<Node> _imageTr{this, "_imageTr"};
    Vec3 _scale;
};

} // namespace Velk::Mobile
