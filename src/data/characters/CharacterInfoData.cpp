/*
 * Turns an armour or accessory kind into a pointer to the hero's member for it, so that the
 * getters need no switch of their own.
 */
#include "data/characters/CharacterInfoData.h"

namespace Velk::Mobile {

EquipSlot SlotOf(eArmorKind kind)
{
    switch (kind) {
    case eArmorKind::Helmet: return &CharacterInfoData::HelemetData;
    case eArmorKind::Body: return &CharacterInfoData::BodyData;
    case eArmorKind::Shoes: return &CharacterInfoData::ShoesData;
    case eArmorKind::Gloves: return &CharacterInfoData::GlovesData;
    }
    // Reached only by a number outside the enumeration, since such a cast is legal; callers must
    // test for null.
    return nullptr;
}

EquipSlot SlotOf(eAccessoriesKind kind)
{
    switch (kind) {
    case eAccessoriesKind::Ring: return &CharacterInfoData::RingData;
    case eAccessoriesKind::Earring: return &CharacterInfoData::EarringData;
    case eAccessoriesKind::Necklace: return &CharacterInfoData::NecklaceData;
    }
    return nullptr;
}

EquipItemPtr CharacterInfoData::GetAccessoriesItem(eAccessoriesKind kind) const
{
    const EquipSlot slot = SlotOf(kind);
    // Applying a null member pointer is undefined, hence the test. The result shares the record in
    // the slot, so changes to it reach the hero.
    return slot ? this->*slot : nullptr;
}

EquipItemPtr CharacterInfoData::GetArmorItem(eArmorKind kind) const
{
    const EquipSlot slot = SlotOf(kind);
    return slot ? this->*slot : nullptr;
}

std::array<EquipItemPtr, 5> CharacterInfoData::MainPieces() const
{
    return {WeaponData, HelemetData, BodyData, ShoesData, GlovesData};
}

} // namespace Velk::Mobile
