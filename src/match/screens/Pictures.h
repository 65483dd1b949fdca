#pragma once

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/Enums.h"

// The sprites that the battle and result screens look up by name. A missing one is null.
namespace Velk::Mobile::Pictures {

inline SpritePtr Named(std::string_view name) { return AtlasManager::GetSprite(eAtlasID::UIs, name); }
inline SpritePtr Hero(eCharacterID id) { return Named("character_icon_" + ToLower(EnumName(id))); }
inline SpritePtr Tier(int tier) { return Named(fmt::format("tier_icon_{}", tier)); }
// Every rank below the third shares one medal.
inline SpritePtr Medal(int rank) { return Named(fmt::format("img_ranking_{}", std::min(rank, 4))); }

} // namespace Velk::Mobile::Pictures
