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
    Vec3 toSun;
    Vec3 sun;
    Vec3 sky;
    Vec3 equator;
    Vec3 ground;
    float rim;
};

// The one set of light settings for everything that is drawn: Engine::Get<Lighting>().
struct Lighting {
    struct Lightmap {
        std::shared_ptr<Texture> light;
        std::shared_ptr<Texture> direction;
    };

    // Toon surfaces reflect nothing but a rim of light, so of these only the intensity shows.
    struct ReflectionSettings {
        eReflectionMode mode = eReflectionMode::Skybox;
        std::shared_ptr<Texture> custom;
        int resolution = 128;
        float intensity = 1;
        int bounces = 1;
    };

    struct FogSettings {
        bool isOn = false;
        eFogMode mode = eFogMode::Linear;
        Color tint = Colors::Gray;
        float density = 0.01f;
        float start = 0;
        float end = 300;
    };

    // While there is no sun, every camera brings a studio light of its own.
    LightRig RigFor(const View& view) const;

    std::shared_ptr<Material> sky;
    Ref<Sun> sunSource;
    eAmbientMode ambientMode = eAmbientMode::Skybox;
    float ambientIntensity = 1;
    // The sky colour is also the colour of the flat mode.
    Color ambientSky{0.212f, 0.227f, 0.259f};
    Color ambientEquator{0.114f, 0.125f, 0.133f};
    Color ambientGround{0.047f, 0.043f, 0.035f};
    ReflectionSettings reflection;
    std::vector<Lightmap> lightmaps;
    FogSettings fog;
};

}
