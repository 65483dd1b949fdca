#pragma once

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Velk {

class Texture;
class View;
struct Material;

// A light from far away that shines along its node's forward axis. Only the one named in the lighting counts.
class Sun final : public Component {
public:
    void Configure(Fields& fields) override;

    Color Light() const { return _color * _intensity; }

private:
    Color _color;
    float _intensity = 0.45f;
};

VELK_ENUM(eAmbientMode, Skybox = 0, Trilight = 1, Flat = 3);
VELK_ENUM(eReflectionMode, Skybox, Custom);
VELK_ENUM(eFogMode, Linear = 1, Exponential, ExponentialSquared);

// The light that one view is drawn in, as the shaders take it.
struct LightRig {
    Vec3 ToSun;
    Vec3 Sun;
    Vec3 Sky;
    Vec3 Equator;
    Vec3 Ground;
    float Rim;
};

// The one set of light settings for everything that is drawn: Engine::Get<Lighting>().
struct Lighting {
    struct Lightmap {
        std::shared_ptr<Texture> Light;
        std::shared_ptr<Texture> Direction;
    };

    // Toon surfaces reflect nothing but a rim of light, so of these only the intensity shows.
    struct ReflectionSettings {
        eReflectionMode Mode = eReflectionMode::Skybox;
        std::shared_ptr<Texture> Custom;
        int Resolution = 128;
        float Intensity = 1;
        int Bounces = 1;
    };

    struct FogSettings {
        bool IsOn = false;
        eFogMode Mode = eFogMode::Linear;
        Color Tint = Colors::Gray;
        float Density = 0.01f;
        float Start = 0;
        float End = 300;
    };

    // While there is no sun, every camera brings a studio light of its own.
    LightRig RigFor(const View& view) const;

    std::shared_ptr<Material> Sky;
    Ref<Sun> SunSource;
    eAmbientMode AmbientMode = eAmbientMode::Skybox;
    float AmbientIntensity = 1;
    // The sky colour is also the colour of the flat mode.
    Color AmbientSky{0.212f, 0.227f, 0.259f};
    Color AmbientEquator{0.114f, 0.125f, 0.133f};
    Color AmbientGround{0.047f, 0.043f, 0.035f};
    ReflectionSettings Reflection;
    std::vector<Lightmap> Lightmaps;
    FogSettings Fog;
};

} // namespace Velk
