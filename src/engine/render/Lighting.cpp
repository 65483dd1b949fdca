#include "engine/render/Lighting.h"

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

constexpr float FullRim = 0.3f;

Vec3 Rgb(const Color& color) { return color.ToVec4(); }

LightRig StudioRig(const View& view)
{
    return {
        .toSun = glm::normalize(view.Up() * 0.7f - view.Right() * 0.5f - view.Forward() * 0.6f),
        .sun = {0.34f, 0.32f, 0.22f},
        .sky = {0.76f, 0.76f, 0.84f},
        .equator = {0.70f, 0.68f, 0.78f},
        .ground = {0.56f, 0.52f, 0.66f},
        .rim = FullRim,
    };
}

}

VELK_COMPONENT(Sun);

void Sun::Configure(Fields& fields)
{
    fields.Read("color", _color);
    fields.Read("intensity", _intensity);
}

LightRig Lighting::RigFor(const View& view) const
{
    if (!sunSource)
        return StudioRig(view);

    LightRig rig{
        .toSun = -sunSource->GetNode().Forward(),
        .sun = Rgb(sunSource->Light()),
        .sky = Rgb(ambientSky),
        .equator = Rgb(ambientSky),
        .ground = Rgb(ambientSky),
        .rim = FullRim * reflection.intensity,
    };
    if (ambientMode == eAmbientMode::Trilight) {
        rig.equator = Rgb(ambientEquator);
        rig.ground = Rgb(ambientGround);
    } else if (ambientMode == eAmbientMode::Skybox && sky) {
        rig.sky = Rgb(sky->mainColor) * ambientIntensity;
        rig.ground = Rgb(sky->secondColor) * ambientIntensity;
        rig.equator = (rig.sky + rig.ground) * 0.5f;
    }
    return rig;
}

}
