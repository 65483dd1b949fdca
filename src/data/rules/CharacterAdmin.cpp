/*
 * Builds the row of a new hero and works out level gains from the experience table. Load has to
 * run before the non-static lookups, which read through the two table pointers it sets. AddExp
 * walks the thresholds that GetCharacterExp returns, and GetBonusPoint turns a change of level
 * into stat points.
 */
#include "data/rules/CharacterAdmin.h"

#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/tables/CharacterTables.h"

namespace Velk::Mobile {

void CharacterAdmin::Load()
{
    _expSO = &DataModelManager::Require<CharacterDataModel>().ExpSO();
    _initEquipItemSO = &Util::GetTableAsset<CharacterInitEquipItemSO>();
}

std::array<int, 5> CharacterAdmin::GetCharacterInitEquip(int characterID) const
{
    const auto* kit = FindRow(_initEquipItemSO->Datas, &CharacterInitEquipItemSO::Data::CharacterID, characterID);
    if (!kit)
        Fatal("CharacterInitEquipItemSO has no row for hero {}", characterID);
    return {kit->WeaponCode, kit->HelmetCode, kit->BodyCode, kit->ShoesCode, kit->GlovesCode};
}

CharacterDB CharacterAdmin::CreateCharacter(int characterID)
{
    CharacterDB row{.GUID = Util::GetNonHyphenGUID(), .CharacterID = characterID};
    // A number that is no eCharacterID still gets a row, with its skill and skin codes left at 0.
    if (const std::optional<eCharacterID> id = EnumFromInt<eCharacterID>(characterID)) {
        const CharacterSkillSO& skills = Util::GetTableAsset<CharacterSkillSO>();
        row.DoubletabSkillCode = skills.GetStarterSkillCode(characterID, 1);
        row.SwipeSkillCode = skills.GetStarterSkillCode(characterID, 2);
        row.SkinCode = BasicSkinCode(*id);
    }
    return row;
}

int CharacterAdmin::GetCharacterExp(int level) const { return _expSO->Datas.At(level); }

CharacterAdmin::ExpGain CharacterAdmin::AddExp(const CharacterInfoData& info, int addExp) const
{
    // The loop tests the cap only after raising the level, and by equality, so a hero already at
    // the cap would step past it.
    if (IsMaxLevel(info))
        return {.NextLevel = info.Level, .NextExp = info.Exp};

    int level = info.Level;
    int exp = info.Exp + addExp;
    // Experience is a running total and is not reduced on a level-up. With thresholds 100 and 250
    // for levels 1 and 2, a level 1 hero with 90 who gains 200 holds 290 and reaches level 3.
    while (level < std::ssize(_expSO->Datas) && exp >= GetCharacterExp(level)) {
        ++level;
        if (IsMaxLevel(level, info.AwakeningCount)) {
            // At the cap the total falls back to the threshold just passed.
            exp = GetCharacterExp(level - 1);
            break;
        }
    }
    return {.IsLevelUp = level > info.Level, .NextLevel = level, .NextExp = exp};
}

int CharacterAdmin::GetBonusPoint(int prevLevel, int currLevel)
{
    // Counts the multiples of five passed: from 4 to 11 gives 2 * (2 - 0) = 4, from 5 to 9 gives
    // 0.
    return 2 * std::max(0, currLevel / 5 - prevLevel / 5);
}

} // namespace Velk::Mobile
