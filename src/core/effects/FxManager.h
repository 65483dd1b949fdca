#pragma once

#include "core/ManagerSingleton.h"
#include "core/ObjectPoolQueue.h"
#include "core/effects/FxBase.h"

#include <map>

namespace Velk::Mobile {

// Shows the short effects of the 3D world, from one pool per kind. A kind without a template shows nothing.
// An attached effect is destroyed with what it is attached to, so keep one in a Ref.
class FxManager final : public ManagerSingleton<FxManager> {
public:
    static constexpr const char* Path = "Prefabs/FX";

    // These end by themselves, after lifeTime or, when that is 0, after the template's own.
    static void EnterFx3D(eFxID id, Vec3 position, Quat rotation = NoRotation, float lifeTime = 0);
    static FxBase* GetFx3DToEnter(eFxID id, Vec3 position, Quat rotation = NoRotation, float lifeTime = 0);
    static void EnterFx3D(eFxID id, Node& parent, float lifeTime = 0);

    // Runs until it is handed to ExitFx3D.
    static FxBase* EnterFx3DLoop(eFxID id, Node& parent);

    // Does nothing for an effect that is null or already idle.
    static void ExitFx3D(eFxID id, FxBase* effect, bool changeParent = true);

private:
    struct Kind {
        Node* Root = nullptr;
        std::shared_ptr<Template> Source;
        ObjectPoolQueue<FxBase> Pool;
    };

    void OnInit() override;
    void OnRelease() override;

    static FxBase* Take(eFxID id);
    static FxBase* EnterAttached(eFxID id, Node& parent, float lifeTime, bool isLoop);

    std::map<eFxID, Kind> _kinds;
};

} // namespace Velk::Mobile
