#pragma once

#include "data/items/OptionData.h"

namespace Velk::Mobile {

int PercentOf(int whole, float percent);
// What a skill's cool-down is timed under.
std::string CooldownKey(eNetworkButtonID button);

// What a player's equipment options and set bonuses do during a match. Other characters' holders stay empty.
class CharacterOption {
public:
    void Init(OptionTotals values);

    // The percentage by which that kind of cool-down is shorter.
    float GetSkillCooldwonOption(eSkillCooldownOptionKind kind) const;
    // Counts time spent running. After every full second it gives the percentage of HP to restore, if there is one.
    std::optional<float> SetMovementOption(float deltaTime);
    // What a kill brings, each with its percentage; kinds that bring nothing are left out.
    std::vector<std::pair<eKillOptionKind, float>> GetKillOptions() const;

private:
    const OptionKindTotals* Category(eOptionCategory category) const;
    std::optional<float> Find(eOptionCategory category, int kind) const;

    OptionTotals _optionValues;
    float _moveTimer = 0;
};

} // namespace Velk::Mobile
