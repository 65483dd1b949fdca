/*
 * Colours the four body materials from the data of a skin, one list of colour strings for each
 * part.
 */
#include "combat/models/SkinColors.h"

#include "data/DataModelManager.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "engine/render/Material.h"

namespace Velk::Mobile {
namespace {

constexpr float SkinOpacity = 0.8f;

void Tint(Material& material, const std::vector<std::string>& colors)
{
    // The index counts unreadable entries too, so each colour keeps its own slot: if the second of
    // three cannot be parsed, _SkinColor_0 and _SkinColor_2 are set and _SkinColor_1 stays.
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (const std::optional<Color> color = Color::Parse(colors[i]))
            material.SetColor(fmt::format("_SkinColor_{}", i), color->WithAlpha(SkinOpacity));
}

} // namespace

void ApplySkin(int skinCode, const BodyMaterials& materials)
{
    const CharacterSkinSO::Data skin = DataModelManager::Require<CharacterSkinDataModel>().GetData(skinCode);
    Tint(materials.Head, skin.Head);
    Tint(materials.Body, skin.Body);
    Tint(materials.Hand, skin.Hand);
    Tint(materials.Foot, skin.Foot);
}

} // namespace Velk::Mobile
