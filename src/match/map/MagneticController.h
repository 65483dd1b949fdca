#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Bound.h"

namespace Velk {
class MeshVisual;
}

namespace Velk::Mobile {

// The safe zone of a versus match: a circle around the origin that shrinks to nothing. Each device runs its own.
class MagneticController final : public Component {
public:
    static bool CheckInMagneticField(Vec3 position);

    void Init();
    void Enter() { _isEnter = true; }
    // The zone keeps the size it has.
    void Exit() { _isEnter = false; }

private:
    // Kept for the run, so that characters can ask without knowing the scene.
    struct Shared {
        Vec3 _centerPos{0};
        Vec3 _currScale{0};
    };

    void Configure(Fields& fields) override;
    void OnLateFrame() override;
    void Resize(float fraction);

    Bound<Node> _cylinderTm{this, "_cylinderTm"};
    Bound<MeshVisual> _planeMeshRender{this, "_planeMeshRender"};
    Bound<MeshVisual> _planeEdgeMeshRender{this, "_planeEdgeMeshRender"};
    Vec3 _initScale{50, 50, 5};
    float _initTimer = 90;
    float _initRadius = 2;
    float _timer = 0;
    bool _isEnter = false;
};

} // namespace Velk::Mobile
