#pragma once

#include "engine/scene/Curve.h"
#include "online/session/NetComponent.h"

namespace Velk::Mobile {

// Drops onto the spot where a character died, and stays there for the rest of the match.
class NetworkGraveStone final : public Online::NetComponent {
    void Configure(Fields& fields) override;
    void Spawned() override;
    void OnDisable() override { _isEnter = false; }
    void Tick() override;

    Curve _animCurve;
    Vec3 _startPos{0};
    float _timer = 0;
    bool _isEnter = false;
    bool _isFx = false;
};

} // namespace Velk::Mobile
