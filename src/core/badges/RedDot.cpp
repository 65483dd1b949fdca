/*
 * Keeps a typed badge in step with the manager's state and pulses it while it is shown.
 */
#include "core/badges/RedDot.h"

#include "core/badges/RedDotManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tween.h"

VELK_COMPONENT(RedDot);

void RedDot::Configure(Fields& fields) { fields.Read("type", _type); }

// A badge without a type is shown and hidden by its screen.
void RedDot::OnCreate()
{
    if (_type == eRedDotType::None)
        return;
    // The stored state is read first because announcements made before this badge existed were
    // missed.
    SetActive(RedDotManager::RedDots().at(_type));
    _subscriptions.Add(this, &RedDot::OnSetActiveRedDot);
}

void RedDot::OnEnable()
{
    TweenScale(*this, GetNode(), Vec3(1.1f), 0.5f).Delay(1).Ease(eEase::InOutBack).Loops(Tween::Forever, eLoop::Yoyo);
}

void RedDot::OnDisable()
{
    StopTweens();
    // A pulse may be stopped midway; the reset lets the next one start from normal size.
    GetNode().SetLocalScale(Vec3(1));
}

void RedDot::OnSetActiveRedDot(const SetActiveRedDotMsg& msg)
{
    if (msg.Type == _type)
        SetActive(msg.IsActive);
}
