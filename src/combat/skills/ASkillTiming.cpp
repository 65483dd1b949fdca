/*
 * Runs a skill's active span: Begin starts two clocks, UpdateByTime turns them into pulses and an
 * end, and either exit clears them.
 */
#include "combat/skills/ASkillTiming.h"

namespace Velk::Mobile {

void ASkillTiming::UpdateByTime(float deltaTime)
{
    if (!_isUseUpdateByTime || !_isEnter)
        return;
    if (_durationTimer >= _durationTime) {
        ExitByTime();
        return;
    }
    _durationTimer += deltaTime;
    if (_executeTimer < _executeTime) {
        _executeTimer += deltaTime;
    } else {
        // Comes on the tick after _executeTimer has reached _executeTime, or on every tick of the
        // span when that is zero.
        OnExectueByUpdate();
        _executeTimer = 0;
    }
}

void ASkillTiming::UpdateByFrame()
{
    if (_isUseUpdateByFrame && _isEnter)
        OnUpdateByFrame();
}

void ASkillTiming::ExitByTime()
{
    _durationTimer = _executeTimer = 0;
    _isEnter = false;
    OnExitByTime();
}

void ASkillTiming::ExitForce()
{
    Exit();
    ExitByTime();
    OnExitForce();
}

void ASkillTiming::Begin()
{
    _durationTimer = _executeTimer = 0;
    _isEnter = true;
}

} // namespace Velk::Mobile
