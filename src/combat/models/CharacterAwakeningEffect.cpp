/*
 * Shows only the aura whose position, counted from 1, equals awakeningCount; 0 hides them all.
 */
#include "combat/models/CharacterAwakeningEffect.h"

namespace Velk::Mobile {

VELK_COMPONENT(CharacterAwakeningEffect);

void CharacterAwakeningEffect::Enter(int awakeningCount)
{
    for (int level = 1; Node * aura : _arrFx)
        aura->SetActive(level++ == awakeningCount);
}

} // namespace Velk::Mobile
