#pragma once

#include "engine/scene/Bound.h"
#include "engine/scene/Curve.h"
#include "engine/ui/Text.h"

namespace Velk::Mobile {

VELK_ENUM(eDamageType, Default, Critical, RecoveryHP);

// One number that springs up from a character and is gone half a second later.
class DamageText final : public WidgetPart {
public:
    void Enter(eDamageType type, int amount, bool isMine);
    void Exit();

    static constexpr float LifeTime = 0.5f;
    static constexpr float RiseSpeed = 1.5f; // metres a second
    // The most that a number is scaled by over its life, a critical hit's included.
    float LargestScale() const;

private:
    void Configure(Fields& fields) override;
    void OnFrame() override;

    void ApplyScale();

    Bound<Text> _mainTxt{this};
    Curve _scaleCruve;
    bool _isEnter = false;
    float _timer = 0;
    float _scaleWeight = 0;
};

} // namespace Velk::Mobile
