#pragma once

#include "core/registries/SceneManager.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Bound.h"

namespace Velk::Mobile {

// A scene's own light. Each field is an attribute of the same name on the scene's template.
struct FWLightingSetting {
    bool isLightingSetting = false;
    std::shared_ptr<Material> skyBoxMaterial; // a <sky> element

    eAmbientMode ambientMode = eAmbientMode::Skybox;
    float SkyBoxMode_IntensityMultiplier = 1;
    Color TrilightMode_SkyColor = Colors::Gray;
    Color TrilightMode_EquatorColor = Colors::Gray;
    Color TrilightMode_GroundColor = Colors::Gray;
    Color FlatMode_AmbientColor = Colors::Gray;

    eReflectionMode reflectionMode = eReflectionMode::Skybox;
    std::shared_ptr<Texture> CubemapMode_Cubemap;
    int reflection_Resolution = 128;
    bool reflection_Compression = false;
    float Reflections_IntensityMultiplier = 1;
    int Reflections_Bounces = 1;

    bool isLightMap = false;
    int lightMapCount = 0;
    eSceneName _sceneName = eSceneName::None;
    std::vector<Lighting::Lightmap> lightMapData;

    bool Fog = false;
    Color Fog_Color = Colors::Gray;
    eFogMode Fog_Mode = eFogMode::Linear;
    float Fog_Density = 0.01f;
    float Fog_End = 300;
    float Fog_Start = 0;
};

// The engine has one light for everything, so each scene brings its own values and installs them when it is entered.
class SceneLightingSetting final : public Component {
public:
    // Back to no sky, no sun and a dim grey.
    void LightingInit() const;
    void UpdateLighting();

private:
    void Configure(Fields& fields) override;

    void ApplyAmbient(Lighting& lighting) const;
    void ApplyReflection(Lighting& lighting) const;
    void ApplyLightmaps(Lighting& lighting);
    void ApplyFog(Lighting& lighting) const;

    FWLightingSetting _fwLightingSetting;
    MaybeBound<Sun> _sunSource{this, "sunSource"};
};

} // namespace Velk::Mobile
