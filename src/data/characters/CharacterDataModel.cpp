/*
 * Creates heroes from design tables and stored rows, and keeps their stat totals in step with what
 * they wear. A hero's numbers live in three places: Status holds base values and spent points,
 * OptionValues the running sums of worn pieces, and SetItemDatas the worn codes of each set. All
 * equip functions pass through Equip and all release functions through Release, which add and
 * subtract the same three kinds of contribution. Readers such as GetStatusValueFloatTotal combine
 * Status with OptionValues, while set bonuses are worked out on request and kept apart.
 */
#include "data/characters/CharacterDataModel.h"

#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/items/ItemDataModel.h"
#include "data/rows/BackendPacket.h"
#include "data/tables/CharacterTables.h"

namespace Velk::Mobile {
namespace {

float BaseValue(const CharacterStatusSO::Data& row, eCharacterStatusID statusID)
{
    switch (statusID) {
    case eCharacterStatusID::Hp: return static_cast<float>(row.Hp);
    case eCharacterStatusID::Attack: return static_cast<float>(row.Atk);
    case eCharacterStatusID::Defence: return static_cast<float>(row.Def);
    case eCharacterStatusID::AttackSpeed: return row.AtkSpd;
    case eCharacterStatusID::AttackRange: return row.AtkRange;
    case eCharacterStatusID::SightRange: return row.SightRange;
    case eCharacterStatusID::MoveSpeed: return row.MoveSpd;
    case eCharacterStatusID::CriticalPercent: return row.CriticalPercent;
    }
    return 0;
}

float* FindTotal(OptionTotals& totals, eOptionCategory category, int kind)
{
    // Checks before indexing because operator[] would insert an empty entry, and a mere lookup
    // must not change the totals.
    const bool isThere = totals.contains(category) && totals[category].contains(kind);
    return isThere ? &totals[category][kind] : nullptr;
}

void AddOptions(OptionTotals& totals, std::span<const OptionData> options)
{
    for (const OptionData& option : options)
        totals[option.OptionCategory][option.OptionKind] += option.Value;
}

// Defence and AttackRange have no stored points and keep what GetStatus gave them.
void CopyProgress(const CharacterDB& row, CharacterInfoData& info)
{
    using enum eCharacterStatusID;
    info.Status[Hp].AddStatusPoint = row.HpPoint;
    info.Status[Attack].AddStatusPoint = row.AttackPoint;
    info.Status[AttackSpeed].AddStatusPoint = row.AttackSpeedPoint;
    info.Status[MoveSpeed].AddStatusPoint = row.MoveSpeedPoint;
    info.Status[SightRange].AddStatusPoint = row.SightRangePoint;
    info.Status[CriticalPercent].AddStatusPoint = row.CriticalPercentPoint;
    info.BonusStatusPoint = row.BonusPoint;
    info.InitCount = row.InitCount;
    info.Level = row.Level;
    info.Exp = row.Exp;
    info.DoubletabSkillCode = row.DoubletabSkillCode;
    info.SwipeSkillCode = row.SwipeSkillCode;
    info.AwakeningCount = row.AwakeningCount;
    info.SkinCode = row.SkinCode;
}

} // namespace

void CharacterDataModel::OnLoad()
{
    _statusSO = &Util::GetTableAsset<CharacterStatusSO>();
    _expSO = &Util::GetTableAsset<CharacterExpSO>();
    _statusPointSO = &Util::GetTableAsset<CharacterStatusPointSO>();
    SetLoadComplete();
}

bool CharacterDataModel::IsAwakening(const CharacterInfoData& info)
{
    // True while the hero has hit a level limit short of the final one. At MaxCharacterLevel
    // itself it is false.
    return info.Level < Constants::MaxCharacterLevel && IsMaxLevel(info);
}

// Level 0 is answered without the table.
int CharacterDataModel::GetMaxExp(int level) const { return level == 0 ? 0 : _expSO->Datas.At(level); }

CharacterStatusMap CharacterDataModel::GetStatus(eCharacterID characterID) const
{
    CharacterStatusMap status;
    // Every stat gets an entry, which the readers below count on when they call Status.at.
    for (const eCharacterStatusID statusID : EnumValues<eCharacterStatusID>())
        status[statusID] = CreateStatusData(characterID, statusID);
    return status;
}

CharacterStatusData CharacterDataModel::CreateStatusData(eCharacterID characterID, eCharacterStatusID statusID) const
{
    const auto* stats = FindRow(_statusSO->Datas, &CharacterStatusSO::Data::CharacterID, ToInt(characterID));
    const auto* point = FindRow(_statusPointSO->Datas, &CharacterStatusPointSO::Data::StatusID, ToInt(statusID));
    // Each stat needs a row of its own in the point table, even one on which no stored points are
    // spent, since GetStatus asks for all of them.
    if (!stats || !point)
        Fatal("The stat tables lack {} of {}", statusID, characterID);
    return {.Value = BaseValue(*stats, statusID), .AddValueByPoint = point->AddValue};
}

CharacterInfoPtr CharacterDataModel::CreateCharacter(const CharacterPacket& packet) const
{
    auto info = std::make_shared<CharacterInfoData>();
    info->GUID = packet.Character.GUID;
    info->GetTime = ReadStoredDate(packet.Character.inDate);
    info->CharacterID = static_cast<eCharacterID>(packet.Character.CharacterID);
    // Has to come before CopyProgress: this assigns a whole new map and would wipe out the spent
    // points copied into the old one.
    info->Status = GetStatus(info->CharacterID);
    CopyProgress(packet.Character, *info);

    const ItemDataModel& items = DataModelManager::Require<ItemDataModel>();
    // A row that is absent leaves its slot empty and adds nothing to the totals.
    const auto wear = [&](EquipSlot slot, const std::optional<EquipItemDB>& row) {
        if (row)
            Equip(*info, slot, items.CreateEquipItem(*row));
    };
    // The weapon does not go through wear because EquipWeaponItem also sets the hero's WeaponKind.
    if (packet.Weapon)
        EquipWeaponItem(*info, items.CreateEquipItem(*packet.Weapon));
    wear(&CharacterInfoData::HelemetData, packet.Helmet);
    wear(&CharacterInfoData::BodyData, packet.Body);
    wear(&CharacterInfoData::ShoesData, packet.Shoes);
    wear(&CharacterInfoData::GlovesData, packet.Gloves);
    wear(&CharacterInfoData::RingData, packet.Ring);
    wear(&CharacterInfoData::EarringData, packet.Earring);
    wear(&CharacterInfoData::NecklaceData, packet.Necklace);
    return info;
}

float CharacterDataModel::GetStatusValueFloat(const CharacterInfoData& info, eCharacterStatusID id)
{
    return PreviewStatusValueFloat(info, id, info.Status.at(id).AddStatusPoint);
}

float CharacterDataModel::PreviewStatusValueFloat(const CharacterInfoData& info, eCharacterStatusID id, int addPoint)
{
    const CharacterStatusData& stat = info.Status.at(id);
    return stat.Value + stat.AddValueByPoint * static_cast<float>(addPoint);
}

float CharacterDataModel::GetStatusValueFloatTotal(const CharacterInfoData& info, eCharacterStatusID id)
{
    // Adds the spent points first and the bonus from worn pieces second. Bonuses of sets are not
    // in OptionValues and so not in this sum.
    return GetStatusValueFloat(info, id) + GetStatusOptionValue(info, eOptionCategory::Stat, id);
}

float CharacterDataModel::GetStatusOptionValue(const CharacterInfoData& info, eOptionCategory category,
                                               eCharacterStatusID id)
{
    const auto kinds = info.OptionValues.find(category);
    // Passing false asks for the bonus alone; the caller above adds the base itself.
    return kinds == info.OptionValues.end() ? 0 : Util::GetStatusOptionValue(info, kinds->second, id, false);
}

OptionTotals CharacterDataModel::GetSetItemOptionDatas(const CharacterInfoData& info)
{
    const SetItemAdmin& sets = DataModelManager::Require<ItemDataModel>().SetItemAdmin();
    OptionTotals totals;
    for (const auto& [setCode, worn] : info.SetItemDatas) {
        // Tiers add up: three worn pieces of a set bring the options of tiers 1, 2 and 3 together.
        // The result is a separate total, so info stays unchanged.
        for (int tier = 1; tier <= std::ssize(worn); ++tier)
            AddOptions(totals, sets.GetSetOptionData(setCode, tier));
    }
    return totals;
}

int CharacterDataModel::ActiveSetOptionCount(const CharacterInfoData& info, int setCode)
{
    const auto worn = info.SetItemDatas.find(setCode);
    // Counts worn pieces, one tier for each. A set whose pieces were all taken off keeps an empty
    // list and gives 0.
    return worn == info.SetItemDatas.end() ? 0 : static_cast<int>(worn->second.size());
}

void CharacterDataModel::EquipWeaponItem(CharacterInfoData& info, EquipItemPtr weapon)
{
    // Reads the kind before the pointer is moved away in the next statement. The weapon must not
    // be null.
    info.WeaponKind = static_cast<eWeaponKind>(weapon->KindNum);
    Equip(info, &CharacterInfoData::WeaponData, std::move(weapon));
}

void CharacterDataModel::EquipArmorItem(CharacterInfoData& info, eArmorKind kind, EquipItemPtr armor)
{
    Equip(info, SlotOf(kind), std::move(armor));
}

void CharacterDataModel::EquipAccessoriesItem(CharacterInfoData& info, eAccessoriesKind kind, EquipItemPtr item)
{
    Equip(info, SlotOf(kind), std::move(item));
}

EquipItemPtr CharacterDataModel::ReleaseWeaponItem(CharacterInfoData& info)
{
    // WeaponKind is left as it was, so it still tells the kind of the weapon just taken off.
    return Release(info, &CharacterInfoData::WeaponData);
}

EquipItemPtr CharacterDataModel::ReleaseArmorItem(CharacterInfoData& info, eArmorKind kind)
{
    return Release(info, SlotOf(kind));
}

EquipItemPtr CharacterDataModel::ReleaseAccessoriesItem(CharacterInfoData& info, eAccessoriesKind kind)
{
    return Release(info, SlotOf(kind));
}

// Expects a piece that is not null and a slot that is empty. A piece already worn there would be
// replaced while its values stayed in the totals, so release it first.
void CharacterDataModel::Equip(CharacterInfoData& info, EquipSlot slot, EquipItemPtr item)
{
    AddItemValues(info, item->TargetStatudID, item->TotalValue());
    AddOptionValues(info, item->OptionDataList);
    AddSetItem(info, item->Code);
    if (slot)
        info.*slot = std::move(item);
}

EquipItemPtr CharacterDataModel::Release(CharacterInfoData& info, EquipSlot slot)
{
    // Empties the slot and hands the piece to the caller; an empty slot gives null and leaves the
    // totals alone.
    EquipItemPtr item = slot ? std::exchange(info.*slot, nullptr) : nullptr;
    if (item) {
        // The amount is computed anew from the piece, so it must match what Equip added. A piece
        // whose value is to change has to come off before the change and go back on after it.
        SubItemValues(info, item->TargetStatudID, item->TotalValue());
        SubOptionValues(info, item->OptionDataList);
        SubSetItem(info, item->Code);
    }
    return item;
}

void CharacterDataModel::AddItemValues(CharacterInfoData& info, eCharacterStatusID targetStatus, int value)
{
    // A piece's main value shares its total with Stat options for the same stat: a weapon worth 30
    // Attack with an option of 5 makes 35.
    info.OptionValues[eOptionCategory::Stat][ToInt(targetStatus)] += static_cast<float>(value);
}

void CharacterDataModel::SubItemValues(CharacterInfoData& info, eCharacterStatusID targetStatus, int value)
{
    // A total never drops below zero here, and one that was never added is not created.
    if (float* total = FindTotal(info.OptionValues, eOptionCategory::Stat, ToInt(targetStatus)))
        *total = std::max(0.0f, *total - static_cast<float>(value));
}

void CharacterDataModel::AddOptionValues(CharacterInfoData& info, std::span<const OptionData> options)
{
    AddOptions(info.OptionValues, options);
}

void CharacterDataModel::SubOptionValues(CharacterInfoData& info, std::span<const OptionData> options)
{
    for (const OptionData& option : options) {
        // Unlike the main value, an option is subtracted without a floor, so options with negative
        // values cancel out too. Emptied totals stay in the map at about zero.
        if (float* total = FindTotal(info.OptionValues, option.OptionCategory, option.OptionKind))
            *total -= option.Value;
    }
}

void CharacterDataModel::AddSetItem(CharacterInfoData& info, int itemCode)
{
    // Pieces that belong to no set are left out. The same code worn twice is listed twice and
    // counts as two.
    if (int setCode = 0; ItemDataModel::ItemCodeToSetCode(itemCode, setCode))
        info.SetItemDatas[setCode].push_back(itemCode);
}

void CharacterDataModel::SubSetItem(CharacterInfoData& info, int itemCode)
{
    const auto set = info.SetItemDatas.find(ItemDataModel::ItemCodeToSetCode(itemCode));
    if (set == info.SetItemDatas.end())
        return;
    std::vector<int>& worn = set->second;
    // Erases one entry only, so a second piece with the same code goes on counting towards the
    // set.
    if (const auto piece = std::ranges::find(worn, itemCode); piece != worn.end())
        worn.erase(piece);
}

} // namespace Velk::Mobile
