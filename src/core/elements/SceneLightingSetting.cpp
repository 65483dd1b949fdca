/*
 * Reads a scene's lighting from its template and copies it into the one Lighting object that the
 * engine holds. Configure only fills _fwLightingSetting. AScene calls LightingInit when loading
 * ends and UpdateLighting after OnEnter at each entry. UpdateLighting sets sky and sun, then
 * passes the same Lighting through one step each for ambient light, reflection, lightmaps and fog.
 */
#include "core/elements/SceneLightingSetting.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(SceneLightingSetting);

void SceneLightingSetting::Configure(Fields& fields)
{
    FWLightingSetting& setting = _fwLightingSetting;
    fields.Read("isLightingSetting", setting.isLightingSetting);
    // Every <sky> child makes a new material, so of two the last one stays. With none the pointer
    // is null, and UpdateLighting installs no sky.
    for (Fields& sky : fields.Children("sky")) {
        setting.skyBoxMaterial = std::make_shared<Material>();
        setting.skyBoxMaterial->Configure(sky);
    }

    fields.Read("ambientMode", setting.ambientMode);
    fields.Read("SkyBoxMode_IntensityMultiplier", setting.SkyBoxMode_IntensityMultiplier);
    fields.Read("TrilightMode_SkyColor", setting.TrilightMode_SkyColor);
    fields.Read("TrilightMode_EquatorColor", setting.TrilightMode_EquatorColor);
    fields.Read("TrilightMode_GroundColor", setting.TrilightMode_GroundColor);
    fields.Read("FlatMode_AmbientColor", setting.FlatMode_AmbientColor);

    fields.Read("reflectionMode", setting.reflectionMode);
    // Without the attribute the pointer stays null.
    if (const auto path = fields.Find<std::string>("CubemapMode_Cubemap"))
        setting.CubemapMode_Cubemap = Resources::Require<Texture>(*path);
    fields.Read("reflection_Resolution", setting.reflection_Resolution);
    fields.Read("reflection_Compression", setting.reflection_Compression);
    fields.Read("Reflections_IntensityMultiplier", setting.Reflections_IntensityMultiplier);
    fields.Read("Reflections_Bounces", setting.Reflections_Bounces);

    fields.Read("isLightMap", setting.isLightMap);
    fields.Read("lightMapCount", setting.lightMapCount);
    fields.Read("_sceneName", setting._sceneName);

    fields.Read("Fog", setting.Fog);
    fields.Read("Fog_Color", setting.Fog_Color);
    fields.Read("Fog_Mode", setting.Fog_Mode);
    fields.Read("Fog_Density", setting.Fog_Density);
    fields.Read("Fog_End", setting.Fog_End);
    fields.Read("Fog_Start", setting.Fog_Start);
}

void SceneLightingSetting::LightingInit() const
{
    // A freshly built Lighting supplies the defaults, so their numbers are not repeated here. Only
    // the members assigned below are reset.
    const Lighting defaults;
    Lighting& lighting = Engine::Get<Lighting>();
    lighting.Sky = nullptr;
    lighting.SunSource = nullptr;
    lighting.AmbientMode = defaults.AmbientMode;
    lighting.AmbientIntensity = defaults.AmbientIntensity;
    lighting.AmbientSky = defaults.AmbientSky;
    lighting.Reflection = defaults.Reflection;
}

void SceneLightingSetting::UpdateLighting()
{
    // A scene that sets no lighting of its own keeps whatever is installed at that moment.
    if (!_fwLightingSetting.isLightingSetting)
        return;
    Lighting& lighting = Engine::Get<Lighting>();
    lighting.Sky = _fwLightingSetting.skyBoxMaterial;
    lighting.SunSource = _sunSource.Get();
    ApplyAmbient(lighting);
    ApplyReflection(lighting);
    ApplyLightmaps(lighting);
    ApplyFog(lighting);
}

void SceneLightingSetting::ApplyAmbient(Lighting& lighting) const
{
    const FWLightingSetting& setting = _fwLightingSetting;
    lighting.AmbientMode = setting.ambientMode;
    // Flat and Trilight share AmbientSky, each with its own source colour. In another mode, such
    // as Skybox, AmbientSky is not written, while intensity, equator and ground are written in
    // every mode.
    if (setting.ambientMode == eAmbientMode::Flat)
        lighting.AmbientSky = setting.FlatMode_AmbientColor;
    else if (setting.ambientMode == eAmbientMode::Trilight)
        lighting.AmbientSky = setting.TrilightMode_SkyColor;
    lighting.AmbientIntensity = setting.SkyBoxMode_IntensityMultiplier;
    lighting.AmbientEquator = setting.TrilightMode_EquatorColor;
    lighting.AmbientGround = setting.TrilightMode_GroundColor;
}

void SceneLightingSetting::ApplyReflection(Lighting& lighting) const
{
    const FWLightingSetting& setting = _fwLightingSetting;
    lighting.Reflection.Mode = setting.reflectionMode;
    if (setting.reflectionMode == eReflectionMode::Custom)
        lighting.Reflection.Custom = setting.CubemapMode_Cubemap;
    lighting.Reflection.Resolution = setting.reflection_Resolution;
    lighting.Reflection.Intensity = setting.Reflections_IntensityMultiplier;
    lighting.Reflection.Bounces = setting.Reflections_Bounces;
}

void SceneLightingSetting::ApplyLightmaps(Lighting& lighting)
{
    FWLightingSetting& setting = _fwLightingSetting;
    if (!setting.isLightMap)
        return;
    // This runs again at each entry, so without the clear a lightMapCount of 2 would give four
    // entries the second time.
    setting.lightMapData.clear();
    for (int index = 0; index < setting.lightMapCount; ++index) {
        // With lightMapCount 2 the stems end in Lightmap-0 and Lightmap-1, and each gives a light
        // and a direction texture.
        const std::string stem = fmt::format("LightMap/{}/Lightmap-{}", setting._sceneName, index);
        setting.lightMapData.push_back(
            {Resources::Load<Texture>(stem + "_comp_light"), Resources::Load<Texture>(stem + "_comp_dir")});
    }
    lighting.Lightmaps = setting.lightMapData;
}

void SceneLightingSetting::ApplyFog(Lighting& lighting) const
{
    const FWLightingSetting& setting = _fwLightingSetting;
    // Switched off first, so that fog from an earlier scene does not linger. The values below go
    // in by position, and density, start and end are all floats, so a swapped pair would compile
    // unnoticed.
    lighting.Fog.IsOn = false;
    if (setting.Fog)
        lighting.Fog = {true,           setting.Fog_Mode, setting.Fog_Color, setting.Fog_Density, setting.Fog_Start,
                        setting.Fog_End};
}

} // namespace Velk::Mobile
