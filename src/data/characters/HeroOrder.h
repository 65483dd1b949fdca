#pragma once

#include "base/OrderedMap.h"
#include "data/characters/CharacterInfoData.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Velk::Mobile {

// The heroes as the hero lists show them: the latest hired first.
inline std::vector<CharacterInfoPtr> NewestFirst(const OrderedMap<std::string, CharacterInfoPtr>& characters)
{
    std::vector<CharacterInfoPtr> heroes;
    heroes.reserve(characters.size());
    for (const auto& [guid, hero] : characters)
        heroes.push_back(hero);
    std::ranges::stable_sort(heroes, std::greater(), &CharacterInfoData::GetTime);
    return heroes;
}

} // namespace Velk::Mobile
