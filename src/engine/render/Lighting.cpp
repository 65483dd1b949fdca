/*
 * Works out the light that one view is drawn in. RigFor takes it from the sun, the ambient colours
 * and the sky material, or falls back to a fixed studio rig while there is no sun.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

constexpr float FullRim = 0.3f;

Vec3 Rgb(const Color& color) { return color.ToVec4(); }

// The light stands above, to the left of and behind the camera, and turns with it.
LightRig StudioRig(const View& view)
{
    return {
        .ToSun = glm::normalize(view.Up() * 0.7f - view.Right() * 0.5f - view.Forward() * 0.6f),
        .Sun = {0.34f, 0.32f, 0.22f},
        .Sky = {0.76f, 0.76f, 0.84f},
        .Equator = {0.70f, 0.68f, 0.78f},
        .Ground = {0.56f, 0.52f, 0.66f},
        .Rim = FullRim,
    };
}

} // namespace

VELK_COMPONENT(Sun);

void Sun::Configure(Fields& fields)
{
    fields.Read("color", _color);
    fields.Read("intensity", _intensity);
}

LightRig Lighting::RigFor(const View& view) const
{
    if (!SunSource)
        return StudioRig(view);

    // All three ambient colours start as the sky colour. Flat mode keeps that, and so does Skybox
    // mode while there is no sky material.
    LightRig rig{
        .ToSun = -SunSource->GetNode().Forward(),
        .Sun = Rgb(SunSource->Light()),
        .Sky = Rgb(AmbientSky),
        .Equator = Rgb(AmbientSky),
        .Ground = Rgb(AmbientSky),
        .Rim = FullRim * Reflection.Intensity,
    };
    if (AmbientMode == eAmbientMode::Trilight) {
        rig.Equator = Rgb(AmbientEquator);
        rig.Ground = Rgb(AmbientGround);
    } else if (AmbientMode == eAmbientMode::Skybox && Sky) {
        // AmbientIntensity applies to this mode alone.
        rig.Sky = Rgb(Sky->MainColor) * AmbientIntensity;
        rig.Ground = Rgb(Sky->SecondColor) * AmbientIntensity;
        // Halfway between the two: 0.8 above and 0.4 below give 0.6.
        rig.Equator = (rig.Sky + rig.Ground) * 0.5f;
    }
    return rig;
}

} // namespace Velk
