/*
 * Fills materials from XML attributes and lets other code reach their numbers and colours by name.
 * Load makes a default material and hands it to Configure, which overwrites just what the
 * attributes give. The getters and setters go through FloatNamed and ColorNamed, which end in a
 * fatal error for an unknown name.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/scene/XmlFile.h"

namespace Velk {
namespace {

// Both Configure and FloatNamed walk this table, so one new row makes a number an attribute and a
// name at once.
constexpr std::pair<std::string_view, float Material::*> FloatParameters[]{
    {"_Alpha", &Material::Alpha},     {"_Use_Hit", &Material::Hit},
    {"_Use_Flash", &Material::Flash}, {"_Flash_Dissolve", &Material::FlashDissolve},
    {"_Radius", &Material::Radius},   {"_Width", &Material::Width},
    {"_Angle", &Material::Angle},
};

// For a const material this yields a const reference, so one body serves the getter and the
// setter.
auto& FloatNamed(auto& material, std::string_view name)
{
    for (const auto& [known, member] : FloatParameters)
        if (known == name)
            return material.*member;
    Fatal("Materials have no number \"{}\"", name);
}

auto& ColorNamed(auto& material, std::string_view name)
{
    constexpr std::string_view SkinPrefix = "_SkinColor_";
    if (name == "_Color")
        return material.MainColor;
    if (name == "_SecondColor")
        return material.SecondColor;
    // "_SkinColor_3" gives slot 3. With eight slots, "_SkinColor_8" is already fatal, as is a name
    // without the prefix or without a number after it.
    const std::optional<int> slot =
        name.starts_with(SkinPrefix) ? ParseInt(name.substr(SkinPrefix.size())) : std::nullopt;
    if (!slot || *slot < 0 || *slot >= std::ssize(material.SkinColors))
        Fatal("Materials have no colour \"{}\"", name);
    return material.SkinColors[*slot];
}

} // namespace

Result<std::shared_ptr<Material>> Material::Load(const ResourceFile& file)
{
    const auto xml = XmlFile::Load(file);
    if (!xml)
        return xml.Error();
    const Fields fields((*xml)->Root);
    auto material = std::make_shared<Material>();
    material->Configure(fields);
    // Has to follow Configure, which does the reading.
    fields.RequireAllRead();
    return material;
}

bool Material::Configure(const Fields& fields)
{
    bool isChanged = false;
    // The |= runs each read. With || the first attribute found would stop the rest from being
    // read.
    const auto read = [&](std::string_view name, auto& value) { isChanged |= fields.Read(name, value); };
    read("shading", Shading);
    read("blend", Blend);
    read("twoSided", IsTwoSided);
    read("tiling", Tiling);
    read("scroll", Scroll);
    read("_Color", MainColor);
    read("_SecondColor", SecondColor);
    for (const auto& [name, member] : FloatParameters)
        read(name, this->*member);

    // The path goes into a local first, so Picture stays as it was when there is no such
    // attribute.
    std::optional<std::string> texture;
    read("texture", texture);
    if (texture)
        Picture = Resources::Require<Texture>(*texture);
    return isChanged;
}

float Material::GetFloat(std::string_view name) const { return FloatNamed(*this, name); }

void Material::SetFloat(std::string_view name, float value) { FloatNamed(*this, name) = value; }

Color Material::GetColor(std::string_view name) const { return ColorNamed(*this, name); }

void Material::SetColor(std::string_view name, Color value) { ColorNamed(*this, name) = value; }

bool Material::IsSameKind(const Material& other) const
{
    // Pictures are compared by pointer. Colours and numbers are left out: two materials that
    // differ only in MainColor are the same kind.
    return Shading == other.Shading && Blend == other.Blend && IsTwoSided == other.IsTwoSided &&
           Picture == other.Picture;
}

bool ParseField(std::string_view text, std::shared_ptr<Material>& material)
{
    // On failure the old value is lost too, as the null is assigned before it is tested.
    material = Resources::Load<Material>(text);
    return material != nullptr;
}

Tween TweenFloat(Component& owner, std::shared_ptr<Material> material, std::string name, float to, float seconds)
{
    // Captured by value: the tween runs on after this call, and its copies keep the material and
    // the name alive.
    const auto get = [=] { return material->GetFloat(name); };
    const auto set = [=](float value) { material->SetFloat(name, value); };
    return TweenTo(owner, get, set, to, seconds);
}

} // namespace Velk
