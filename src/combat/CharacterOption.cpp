/*
 * Answers questions about a player's option totals, held by category and then by kind number. Init
 * replaces the totals and restarts the running timer; the getters go through Category and Find,
 * which treat a missing entry as no bonus.
 */
#include "combat/CharacterOption.h"

#include "base/Rounding.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

// Multiplies before dividing, and rounds halves to even: 50 percent of 5 is 2.5 and gives 2, while
// 50 percent of 7 is 3.5 and gives 4.
int PercentOf(int whole, float percent) { return RoundToInt(static_cast<double>(percent) * whole / 100); }

std::string CooldownKey(eNetworkButtonID button) { return fmt::format("{}Cooldown", EnumName(button)); }

void CharacterOption::Init(OptionTotals values)
{
    _optionValues = std::move(values);
    _moveTimer = 0;
}

float CharacterOption::GetSkillCooldwonOption(eSkillCooldownOptionKind kind) const
{
    return Find(eOptionCategory::SkillCooldown, ToInt(kind)).value_or(0);
}

std::optional<float> CharacterOption::SetMovementOption(float deltaTime)
{
    _moveTimer += deltaTime;
    // Summed float steps can end just short of 1, and the tolerance keeps that from costing an
    // extra step. Any excess over the second is dropped.
    if (_moveTimer < 1 - Engine::TimeTolerance)
        return std::nullopt;
    _moveTimer = 0;
    return Find(eOptionCategory::Movement, ToInt(eMovementOptionKind::RecoveryHP_Duration));
}

std::vector<std::pair<eKillOptionKind, float>> CharacterOption::GetKillOptions() const
{
    std::vector<std::pair<eKillOptionKind, float>> rewards;
    if (const OptionKindTotals* totals = Category(eOptionCategory::Kill))
        for (const auto& [number, percent] : *totals)
            if (const auto kind = EnumFromInt<eKillOptionKind>(number); kind && percent != 0)
                rewards.emplace_back(*kind, percent);
    return rewards;
}

// The pointer leads into _optionValues, so it must not be kept across Init.
const OptionKindTotals* CharacterOption::Category(eOptionCategory category) const
{
    const auto found = _optionValues.find(category);
    return found == _optionValues.end() ? nullptr : &found->second;
}

std::optional<float> CharacterOption::Find(eOptionCategory category, int kind) const
{
    const OptionKindTotals* kinds = Category(category);
    return kinds && kinds->contains(kind) ? std::optional(kinds->at(kind)) : std::nullopt;
}

} // namespace Velk::Mobile
