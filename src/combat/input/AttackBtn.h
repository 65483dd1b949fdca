#pragma once

#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Velk::Mobile {

// The attack button. It sends nothing: the player's character asks every tick whether it is held.
// Attributes: onImg and offImg, the pictures of _mainImg.
class AttackBtn final : public Component, public PointerListener {
public:
    bool IsAtk() const { return _isAtk; }

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { SetHeld(false); }
    void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }

    void SetHeld(bool isHeld);

    Bound<Image> _mainImg{this, "_mainImg"};
    SpritePtr _onImg;
    SpritePtr _offImg;
    bool _isAtk = false;
};

} // namespace Velk::Mobile
