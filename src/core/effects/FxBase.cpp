/*
 * Runs one use of a pooled effect: Enter starts its timer, and Exit returns it to FxManager and
 * then calls the subclass hook.
 */
#include "core/effects/FxBase.h"

#include "core/effects/FxManager.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(FxBase);

void FxBase::Configure(Fields& fields) { fields.Read("lifeTime", _lifeTime); }

void FxBase::Init(eFxID id)
{
    _id = id;
    _isEnter = false;
    OnInit(id);
    GetNode().SetActive(false);
}

void FxBase::Enter(float lifeTime, bool isParent, bool isLoop)
{
    _isEnter = true;
    _isParent = isParent;
    // With the default _lifeTime of 1, passing 0 schedules the exit after 1, and passing 3 after
    // 3.
    if (!isLoop)
        _scheduledExit = CallLater(lifeTime == 0 ? _lifeTime : lifeTime, [this] { Exit(); });
    OnEnter();
}

void FxBase::Exit()
{
    if (!_isEnter)
        return;
    FxManager::ExitFx3D(_id, this, _isParent);
    OnExit();
}

} // namespace Velk::Mobile
