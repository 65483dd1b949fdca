#pragma once

#include "data/ADataModel.h"
#include "data/characters/CharacterInfoData.h"

struct CharacterStatusSO;
struct CharacterExpSO;
struct CharacterStatusPointSO;

namespace Velk::Mobile {

struct CharacterPacket;

// Builds heroes from their rows, keeps their sums right as equipment comes and goes, and answers their stats.
class CharacterDataModel final : public ADataModel {
public:
    const CharacterExpSO& ExpSO() const { return *_expSO; }

    static bool IsMaxLevel(const CharacterInfoData& info) { return info.Level == LevelCap(info.AwakeningCount); }
    static bool IsAwakening(const CharacterInfoData& info);
    // The experience total at which that level is complete.
    int GetMaxExp(int level) const;

    CharacterStatusMap GetStatus(eCharacterID characterID) const;
    CharacterStatusData CreateStatusData(eCharacterID characterID, eCharacterStatusID statusID) const;
    CharacterInfoPtr CreateCharacter(const CharacterPacket& packet) const;

    // A stat without equipment: with the points spent on it, or with addPoint points in their place.
    static float GetStatusValueFloat(const CharacterInfoData& info, eCharacterStatusID id);
    static float PreviewStatusValueFloat(const CharacterInfoData& info, eCharacterStatusID id, int addPoint);
    // A stat with the running sums, but without set bonuses.
    static float GetStatusValueFloatTotal(const CharacterInfoData& info, eCharacterStatusID id);
    // What the running sums of one category add to a stat.
    static float GetStatusOptionValue(const CharacterInfoData& info, eOptionCategory category, eCharacterStatusID id);

    // The bonuses of every set tier that the worn pieces reach; empty when there are none.
    static OptionTotals GetSetItemOptionDatas(const CharacterInfoData& info);
    static int ActiveSetOptionCount(const CharacterInfoData& info, int setCode);

    // Release what a slot holds before equipping it anew. Releasing an empty slot gives null.
    static void EquipWeaponItem(CharacterInfoData& info, EquipItemPtr weapon);
    static void EquipArmorItem(CharacterInfoData& info, eArmorKind kind, EquipItemPtr armor);
    static void EquipAccessoriesItem(CharacterInfoData& info, eAccessoriesKind kind, EquipItemPtr item);
    static EquipItemPtr ReleaseWeaponItem(CharacterInfoData& info);
    static EquipItemPtr ReleaseArmorItem(CharacterInfoData& info, eArmorKind kind);
    static EquipItemPtr ReleaseAccessoriesItem(CharacterInfoData& info, eAccessoriesKind kind);

    static void AddItemValues(CharacterInfoData& info, eCharacterStatusID targetStatus, int value);
    static void SubItemValues(CharacterInfoData& info, eCharacterStatusID targetStatus, int value);
    static void AddOptionValues(CharacterInfoData& info, std::span<const OptionData> options);
    static void SubOptionValues(CharacterInfoData& info, std::span<const OptionData> options);
    static void AddSetItem(CharacterInfoData& info, int itemCode);
    static void SubSetItem(CharacterInfoData& info, int itemCode);

private:
    void OnLoad() override;

    static void Equip(CharacterInfoData& info, EquipSlot slot, EquipItemPtr item);
    static EquipItemPtr Release(CharacterInfoData& info, EquipSlot slot);

    const CharacterStatusSO* _statusSO = nullptr;
    const CharacterExpSO* _expSO = nullptr;
    const CharacterStatusPointSO* _statusPointSO = nullptr;
};

} // namespace Velk::Mobile
