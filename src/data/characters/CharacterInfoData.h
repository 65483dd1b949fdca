#pragma once

#include "base/Result.h"
#include "data/items/ItemData.h"

#include <array>

namespace Velk::Mobile {

// One stat of one hero, without equipment.
struct CharacterStatusData {
    bool operator==(const CharacterStatusData&) const = default;

    float Value = 0;
    float AddValueByPoint = 0;
    int AddStatusPoint = 0;
};

using CharacterStatusMap = std::map<eCharacterStatusID, CharacterStatusData>;

constexpr int LevelCap(int awakeningCount) { return awakeningCount * 100 + 100; }

// A skin code is (hero id + 1) * 10000 plus the skin's number; number 0 is the skin that every account owns.
constexpr int SkinCodesPerCharacter = 10000;
constexpr int BasicSkinCode(eCharacterID id) { return (static_cast<int>(id) + 1) * SkinCodesPerCharacter; }

// A player's hero or a bot's. CharacterDataModel keeps the two running sums in step with the slots.
struct CharacterInfoData {
    // Null for an empty socket or an unknown kind.
    EquipItemPtr GetAccessoriesItem(eAccessoriesKind kind) const;
    EquipItemPtr GetArmorItem(eArmorKind kind) const;

    // Weapon, helmet, body, shoes, gloves.
    std::array<EquipItemPtr, 5> MainPieces() const;

    // The form in which a hero travels to the other devices of a match. The reader trusts nothing: what it accepts
    // has all eight stats, the five main pieces, and only known members and sane numbers.
    std::string ToJson() const;
    static Result<CharacterInfoData> FromJson(std::string_view text);

    eCharacterID CharacterID = eCharacterID::Rurur;
    eWeaponKind WeaponKind = eWeaponKind::Spear;
    std::string GUID;
    int Level = 0;
    int Exp = 0;
    int StatusResetCount = 0;
    int BonusStatusPoint = 0;
    CharacterStatusMap Status;
    EquipItemPtr WeaponData;
    EquipItemPtr HelemetData;
    EquipItemPtr BodyData;
    EquipItemPtr ShoesData;
    EquipItemPtr GlovesData;
    EquipItemPtr RingData;
    EquipItemPtr EarringData;
    EquipItemPtr NecklaceData;
    DateTime GetTime;
    OptionTotals OptionValues; // The main values and options of everything worn.
    int InitCount = 0;
    std::map<int, std::vector<int>> SetItemDatas; // Set code to the worn item codes.
    int SwipeSkillCode = 0;
    int DoubletabSkillCode = 0;
    int AwakeningCount = 0;
    int SkinCode = 0;
};

using CharacterInfoPtr = std::shared_ptr<CharacterInfoData>;

// The slot that a kind is worn in, as a member of the hero; null for an unknown kind.
using EquipSlot = EquipItemPtr CharacterInfoData::*;
EquipSlot SlotOf(eArmorKind kind);
EquipSlot SlotOf(eAccessoriesKind kind);

} // namespace Velk::Mobile
