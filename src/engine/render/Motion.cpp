/*
 * Poses a node from the time since it was enabled, starting from the rest pose taken in Configure,
 * so skipped draws leave no drift.
 */
#include "engine/render/Motion.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace Velk {

VELK_COMPONENT(Motion);

void Motion::Configure(Fields& fields)
{
    fields.Read("spin", _spin);
    fields.Read("period", _period);
    fields.Read("repeat", _repeats);
    fields.Read("rise", _rise);
    fields.Read("swell", _swell);
    _restPosition = GetNode().LocalPosition();
    _restRotation = GetNode().LocalRotation();
    _restScale = GetNode().LocalScale();
}

void Motion::OnEnable()
{
    Visual::OnEnable();
    _startTime = Engine::Time();
}

void Motion::Arrange(const View&)
{
    const auto age = static_cast<float>(Engine::Time() - _startTime);
    // With a period of 2, age 5 gives 0.5 when repeating, otherwise 2.5. Spin goes by age, so a
    // repeat doesn't snap it back.
    const float phase = _repeats ? glm::fract(age / _period) : age / _period;
    GetNode().SetLocalPosition(_restPosition + Axis::Up * _rise.At(phase));
    GetNode().SetLocalRotation(_restRotation * FromEuler(_spin * age));
    GetNode().SetLocalScale(_restScale * _swell.At(phase));
}

} // namespace Velk
