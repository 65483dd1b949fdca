/*
 * Lets a gravestone fall along a curve from where it spawned, with one impact effect on the way.
 * Only the device with state authority moves it.
 */
#include "combat/pickups/NetworkGraveStone.h"

#include "core/effects/FxManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(NetworkGraveStone);

constexpr float FallTime = 1;
constexpr float FallDistance = 9.8f;
constexpr float ImpactTime = 0.6f;

void NetworkGraveStone::Configure(Fields& fields) { _animCurve = fields.Require<Curve>("fall"); }

void NetworkGraveStone::Spawned()
{
    _startPos = GetNode().Position();
    _timer = 0;
    _isEnter = HasStateAuthority();
    _isFx = false;
}

void NetworkGraveStone::Tick()
{
    // Tested before the timer advances, so the step that passes FallTime still moves the stone to
    // the end of its curve.
    if (_timer > FallTime)
        _isEnter = false;
    if (!_isEnter)
        return;

    _timer += Engine::FixedDeltaTime;
    GetNode().SetPosition(_startPos - Axis::Up * _animCurve.Evaluate(_timer) * FallDistance);
    // The exchange lets the effect through once, at the first step from 0.6 seconds on.
    if (_timer >= ImpactTime && !std::exchange(_isFx, true))
        FxManager::EnterFx3D(eFxID::FX_GraveStone, Flattened(_startPos));
}

} // namespace Velk::Mobile
