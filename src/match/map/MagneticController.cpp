/*
 * Shrinks the zone linearly with the time left and keeps its wall, ground visuals and shared size
 * in step. Init restores the full size and leaves it paused until Enter; Resize then publishes the
 * scale that CheckInMagneticField reads.
 */
#include "match/map/MagneticController.h"

#include "engine/render/MeshVisual.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(MagneticController);

bool MagneticController::CheckInMagneticField(Vec3 position)
{
    const Shared& zone = Engine::Get<Shared>();
    // The scale's X serves as the radius, edge included: with the defaults of 50 and 90 s, it is
    // 25 after 45 s.
    return glm::distance(zone._centerPos, position) <= zone._currScale.x;
}

void MagneticController::Configure(Fields& fields)
{
    fields.Read("initScale", _initScale);
    fields.Read("initTimer", _initTimer);
    fields.Read("initRadius", _initRadius);
}

void MagneticController::Init()
{
    _timer = _initTimer;
    _isEnter = false;
    Resize(1);
}

void MagneticController::OnLateFrame()
{
    if (!_isEnter)
        return;
    _timer -= Engine::DeltaTime();
    // Held at zero once time runs out, as a negative fraction would turn the scale inside out.
    Resize(std::max(_timer / _initTimer, 0.0f));
}

// The wall lies on its side: its own X and Y span the ground, and Z is its height.
void MagneticController::Resize(float fraction)
{
    const Vec3 scale = _initScale * Vec3(fraction, fraction, 1);
    Engine::Get<Shared>()._currScale = scale;
    _cylinderTm->SetLocalScale(scale);
    for (MeshVisual* ground : {_planeMeshRender.Get(), _planeEdgeMeshRender.Get()})
        ground->OwnMaterial()->SetFloat("_Radius", fraction * _initRadius);
}

} // namespace Velk::Mobile
