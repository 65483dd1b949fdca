#pragma once

#include "core/Namespaces.h"
#include "core/effects/FxID.h"
#include "engine/scene/Node.h"

namespace Velk::Mobile {

// Sits on the root of every effect: it times the effect and hands it back to its pool.
class FxBase : public Component {
public:
    void Init(eFxID id);

    // A life time of 0 means the template's own. A looping effect runs until its owner returns it.
    void Enter(float lifeTime, bool isParent, bool isLoop);
    void Exit();

protected:
    void Configure(Fields& fields) override;

    virtual void OnInit(eFxID) {}
    virtual void OnEnter() {}
    virtual void OnExit() {}

private:
    friend class FxManager;

    float _lifeTime = 1;
    eFxID _id{};
    bool _isEnter = false;
    bool _isParent = false;
    TaskHandle _scheduledExit;
};

} // namespace Velk::Mobile
