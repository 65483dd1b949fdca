#pragma once

#include "base/DateTime.h"
#include "data/Constants.h"
#include "data/items/OptionData.h"

#include <memory>
#include <string>
#include <vector>

namespace Velk::Mobile {

// What every item has. Name is the text key of its name.
struct ItemDataBase {
    virtual ~ItemDataBase() = default;

    int Code = 0;
    eItemCategory Categroy = eItemCategory::Weapon;
    int KindNum = 0;
    eItemRank Rank = eItemRank::Normal;
    std::string Name;
    DateTime GetTime;
};

// A stack of one item code.
struct GeneralItemData final : ItemDataBase {
    eGeneralKind KindID() const { return static_cast<eGeneralKind>(KindNum); }

    int Count = 0;
};

// One piece of equipment, whose main value raises the stat TargetStatudID.
struct EquipItemData : ItemDataBase {
    int TotalValue() const { return StartValue + ReinforceValue; }

    std::string GUID;
    eCharacterStatusID TargetStatudID = eCharacterStatusID::Hp;
    int StartValue = 0;
    int ReinforceCount = 0;
    int ReinforceValue = 0;
    std::vector<OptionData> OptionDataList;
};

// A bot's weapon. A player's equipment is always a plain EquipItemData.
struct WeaponItemData final : EquipItemData {
    eWeaponKind KindID() const { return static_cast<eWeaponKind>(KindNum); }
};

// A piece of a bot's armour.
struct ArmorItemData final : EquipItemData {
    eArmorKind KindID() const { return static_cast<eArmorKind>(KindNum); }
};

// The blueprint from which an accessory is crafted; none for an unknown kind.
constexpr std::optional<int> BlueprintOf(eAccessoriesKind kind)
{
    switch (kind) {
    case eAccessoriesKind::Ring: return Constants::RING_BLUEPRINT;
    case eAccessoriesKind::Earring: return Constants::EARRING_BLUEPRINT;
    case eAccessoriesKind::Necklace: return Constants::NECKLACE_BLUEPRINT;
    }
    return std::nullopt;
}

// Items are shared: the bag, a hero's slot and a screen all see the one record, and a screen may outlast its sale.
using ItemPtr = std::shared_ptr<ItemDataBase>;
using GeneralItemPtr = std::shared_ptr<GeneralItemData>;
using EquipItemPtr = std::shared_ptr<EquipItemData>;

} // namespace Velk::Mobile
