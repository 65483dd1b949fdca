/*
 * Plays a hit effect unless its attacker is still queued. One timer serves the whole queue and
 * restarts at each removal, so attackers queued at 0 s and 1 s leave at about 1.5 s and 3 s.
 */
#include "match/displays/Indicator.h"

#include "core/effects/FxManager.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

VELK_COMPONENT(Indicator);

constexpr float QuietTime = 1.5f;

Indicator* Indicator::Init()
{
    _idQueue.clear();
    _timer = 0;
    return this;
}

void Indicator::Show(int attackerID, Vec3 position, Vec3 euler)
{
    if (std::ranges::find(_idQueue, attackerID) != _idQueue.end())
        return;
    _idQueue.push_back(attackerID);
    FxManager::EnterFx3D(eFxID::FX_Indicator, position, FromEuler(euler));
}

void Indicator::OnFrame()
{
    if (_idQueue.empty())
        return;
    _timer += Engine::DeltaTime();
    if (_timer > QuietTime) {
        _idQueue.pop_front();
        _timer = 0;
    }
}

} // namespace Velk::Mobile
