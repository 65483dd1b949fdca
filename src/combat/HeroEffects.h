#pragma once

#include "core/Messages.h"
#include "core/effects/FxID.h"
#include "core/sound/SoundName.h"
#include "data/Enums.h"

// How each hero's basic attack and death look, sound and feel.
namespace Velk::Mobile {

struct HeroEffects {
    eSoundName ShotSound;
    eSoundName HitSound;
    eSoundName DieSound;
    eVibrationType AttackVibration;
};

const HeroEffects& EffectsOf(eCharacterID hero);

// A hero with another's kind of weapon has no effects of its own, and gets the plain one.
eFxID FlashEffect(eCharacterID hero, eWeaponKind weapon, bool isCritical);
eFxID HitEffect(eCharacterID hero, eWeaponKind weapon, bool isCritical);

} // namespace Velk::Mobile
