/*
 * Declares the weapon and the data it hands to each projectile, which keeps its own copy of the
 * shot.
 */
#pragma once

#include "combat/models/WeaponModel.h"

namespace Velk::Mobile::Tutorial {

// What a shot carries.
struct Shot {
    // Compared with the touched character's PlayerID, so that a shot passes through its shooter.
    int PlayerID = 0;
    eCharacterID CharacterID = eCharacterID::Rurur;
    eWeaponKind WeaponID = eWeaponKind::Spear;
    int AtkDamage = 0;
    // The projectile is destroyed once it is farther than this from the muzzle.
    float LifeDistance = 0;
    bool IsCritical = false;
};

// A weapon whose shots exist on this device alone.
class WeaponModel final : public Component {
public:
    void Init(Node& parent, Node& fireTr, bool isMine);
    void Attack(Vec3 direction, const Shot& shot) const;

    // Valid only after Init, which sets the node.
    Node& FlashTr() const { return *_fireTr; }
    eWeaponLocation WeaponLocation() const { return _weaponLocation; }
    const std::string& ProjectileTemplate() const { return _projectileTemplate; }

private:
    void Configure(Fields& fields) override;

    eWeaponKind _weaponKind = eWeaponKind::Spear;
    eWeaponLocation _weaponLocation = eWeaponLocation::None;
    std::string _projectileTemplate;
    Ref<Node> _fireTr;
};

} // namespace Velk::Mobile::Tutorial
