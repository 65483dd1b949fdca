#include "core/Namespaces.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/Bound.h"

// Small behaviours that templates put on a node and that no code talks to.
namespace Velk::Mobile {

class LookCamera final : public Component {
    void OnLateFrame() override
    {
        if (const Camera* camera = Camera::Main())
            GetNode().LookAt(camera->GetNode().Position());
    }
};
VELK_COMPONENT(LookCamera);

class AutoRotate final : public Component {
    static constexpr float DegreesPerFrame = 5;

    void OnFrame() override
    {
        GetNode().SetLocalRotation(
            glm::normalize(GetNode().LocalRotation() * AroundAxis(-Axis::Forward, DegreesPerFrame)));
    }
};
VELK_COMPONENT(AutoRotate);

// Hides its node once the particles under it have played.
class AutoDisable final : public Component {
    void OnEnable() override
    {
        CallLater(ps->Duration(), [this] { GetNode().SetActive(false); });
    }
    void OnDisable() override { CancelCalls(); }

    Bound<Particles> ps{this};
};
VELK_COMPONENT(AutoDisable);

} // namespace Velk::Mobile
