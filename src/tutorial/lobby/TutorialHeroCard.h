/*
 * Fills a card from a hero's ID and level, deriving the names of both pictures from the ID, so the
 * assets must follow the same naming.
 */
#pragma once

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velk::Mobile {

// A hero's live picture, with its badge, name and level.
class TutorialHeroCard final : public Component {
public:
    void Show(eCharacterID hero, int level)
    {
        _characterInfoTxt->SetText(fmt::format("{}\nLv : {}", hero, level));
        // Sprite names are in lower case: Rurur becomes "character_species_rurur".
        _characterIconImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, "character_species_" + ToLower(EnumName(hero))));
        _characterImg->SetTexture(AtlasManager::GetTexture(fmt::format("{}RT", hero)));
    }

private:
    Bound<RawImage> _characterImg{this, "_characterImg"};
    Bound<Image> _characterIconImg{this, "_characterIconImg"};
    Bound<Text> _characterInfoTxt{this, "_characterInfoTxt"};
};

} // namespace Velk::Mobile
