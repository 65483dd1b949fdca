/*
 * Gives each hero's sounds and vibration from a table, and finds its flash and hit effects by
 * building the name of an eFxID member. A name without a member falls back to FX_Default_Hit.
 */
#include "combat/HeroEffects.h"

namespace Velk::Mobile {
namespace {

using enum eSoundName;

// Rows must stand in the order of eCharacterID, because EffectsOf uses the hero's number as the
// index.
constexpr auto ByHero = PerMember<eCharacterID, HeroEffects>({
    {Twohand_Spear_Swing, Twohand_Spear_Hit, Rurur_Die, eVibrationType::Rurur_Attack},
    {Bow_Shot, Bow_Hit, Ariel_Die, eVibrationType::Ariel_Attack},
    {Weapon_Throwing, Weapon_Hit, Hanjo_Die, eVibrationType::Hanjo_Attack},
    {Rifle_Shot, Rifle_Hit, Ridav_Die, eVibrationType::Ridav_Attack},
    {Staff_Shot, Staff_Hit, Freya_Die, eVibrationType::Freya_Attack},
});

eFxID WeaponEffect(eCharacterID hero, eWeaponKind weapon, std::string_view moment, bool isCritical)
{
    // A critical hit ends in "_Hit_Cri", a plain one in "_Hit". Renaming a member of any of these
    // enums therefore changes the effect without an error.
    const std::string name =
        fmt::format("FX_{}_{}_{}{}", EnumName(hero), EnumName(weapon), moment, isCritical ? "_Cri" : "");
    return EnumFromName<eFxID>(name).value_or(eFxID::FX_Default_Hit);
}

} // namespace

const HeroEffects& EffectsOf(eCharacterID hero) { return ByHero.at(ToInt(hero)); }

eFxID FlashEffect(eCharacterID hero, eWeaponKind weapon, bool isCritical)
{
    return WeaponEffect(hero, weapon, "Flash", isCritical);
}

eFxID HitEffect(eCharacterID hero, eWeaponKind weapon, bool isCritical)
{
    return WeaponEffect(hero, weapon, "Hit", isCritical);
}

} // namespace Velk::Mobile
