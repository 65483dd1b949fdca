#pragma once

#include "base/OrderedMap.h"
#include "data/characters/CharacterInfoData.h"

namespace Velk::Mobile {

// One place of a versus match, as this device has seen it. Boxes and potions are counted for the local player only.
struct PlayerInfo {
    static constexpr int KilledByZone = -1;

    std::string PlayerName;
    int PlayerTier = 0;
    int KillCnt = 0;
    int Ranking = 0; // 0 while still in the match, and for one who left it
    int AttackerPlayerID = 0;
    CharacterInfoData CurrCharacterInfo;
    OrderedMap<int, int> GetBoxCnts; // by item code
    int UsePotionCount = 0;
    int TeamIdx = 0;
};

} // namespace Velk::Mobile
