/*
 * Drives the zone's look from a single countdown, so that the material's radius and the node's
 * scale shrink in step. With 60 s left the radius is 60 / 120 * 2 = 1 and the scale is 60 in x and
 * y.
 */
#include "core/Namespaces.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

// Tries out the look of the zone as it closes, a metre a second, down to nothing.
class TestMagnetic final : public Component {
    static constexpr float FullSeconds = 120;

    void Configure(Fields& fields) override { fields.Read("timer", _timer); }
    void OnCreate() override { _planeMat = _meshRender->OwnMaterial(); }

    void OnFrame() override
    {
        // Stops at zero, as a negative timer would give a negative radius and scale.
        _timer = std::max(0.0f, _timer - Engine::DeltaTime());
        _amount = _timer / FullSeconds * 2;
        _planeMat->SetFloat("_Radius", _amount);
        _fxMagneticTm->SetLocalScale({_timer, _timer, 2});
    }

    Bound<Node> _fxMagneticTm{this, "_fxMagneticTm"};
    Bound<MeshVisual> _meshRender{this, "_meshRender"};
    std::shared_ptr<Material> _planeMat;
    float _timer = FullSeconds;
    float _amount = 0;
};

VELK_COMPONENT(TestMagnetic);
