#pragma once

#include "data/characters/CharacterInfoData.h"
#include "data/rows/Rows.h"

struct CharacterInitEquipItemSO;
struct CharacterExpSO;

namespace Velk::Mobile {

// How a new hero is made and how a hero gains levels.
class CharacterAdmin {
public:
    struct ExpGain {
        bool IsLevelUp = false;
        int NextLevel = 0;
        int NextExp = 0;
    };

    // CharacterDataModel must have been loaded.
    void Load();

    // The item codes of weapon, helmet, body, shoes and gloves.
    std::array<int, 5> GetCharacterInitEquip(int characterID) const;
    static CharacterDB CreateCharacter(int characterID);

    int GetCharacterExp(int level) const;
    static bool IsMaxLevel(int level, int awakeningCount) { return level == LevelCap(awakeningCount); }
    static bool IsMaxLevel(const CharacterInfoData& info) { return IsMaxLevel(info.Level, info.AwakeningCount); }

    // Where that much experience would take the hero, who is left unchanged. What would pass the level cap is lost.
    ExpGain AddExp(const CharacterInfoData& info, int addExp) const;
    // Two stat points for every fifth level reached.
    static int GetBonusPoint(int prevLevel, int currLevel);

private:
    const CharacterInitEquipItemSO* _initEquipItemSO = nullptr;
    const CharacterExpSO* _expSO = nullptr;
};

} // namespace Velk::Mobile
