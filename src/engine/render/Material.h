#pragma once

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"

#include <array>
#include <memory>
#include <string_view>

namespace Velk {

class Fields;
class Texture;

// docs/world.md says what each one makes of the parameters.
VELK_ENUM(eShading, Toon, Matte, Unlit, Ghost, Outline, Progress, Sight, Band, Sky);
VELK_ENUM(eBlend, Opaque, Alpha, Additive);

// How a surface is drawn. Its parameters can be reached by the names that templates and game code use; asking for a
// name that it lacks is fatal.
struct Material {
    static constexpr std::size_t SkinColorCount = 8;

    static constexpr std::array Extensions{".xml"};
    static Result<std::shared_ptr<Material>> Load(const ResourceFile& file);

    // Reads the attributes that are present and leaves the rest as it is. Tells whether there were any.
    bool Configure(const Fields& fields);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    bool IsSameKind(const Material& other) const;

    eShading Shading = eShading::Toon;
    eBlend Blend = eBlend::Opaque;
    bool IsTwoSided = false;
    std::shared_ptr<Texture> Picture;
    Vec2 Tiling{1, 1};
    Vec2 Scroll{0, 0};

    Color MainColor;
    Color SecondColor;
    std::array<Color, SkinColorCount> SkinColors = NoSkin();
    float Alpha = 1;
    float Hit = 0;
    float Flash = 0;
    float FlashDissolve = 1;
    float Radius = 1;
    float Width = 0;
    float Angle = 0;

private:
    static constexpr std::array<Color, SkinColorCount> NoSkin()
    {
        std::array<Color, SkinColorCount> colors;
        colors.fill(Colors::Clear);
        return colors;
    }
};

// Lets a template name a material by its resource path.
bool ParseField(std::string_view text, std::shared_ptr<Material>& material);

// From the value that the parameter has when the tween begins.
Tween TweenFloat(Component& owner, std::shared_ptr<Material> material, std::string name, float to, float seconds);

} // namespace Velk
