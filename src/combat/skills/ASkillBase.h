#pragma once

#include "combat/skills/ASkillTiming.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Velk::Mobile {

class NetworkCharacter;

// One of a character's two skills. Every device runs it; what changes the match happens only on the caster's.
class ASkillBase : public ASkillTiming {
public:
    // Null for a name that is no skill's class.
    static std::unique_ptr<ASkillBase> Create(std::string_view className);
    // Every name that Create knows.
    static std::vector<std::string_view> ClassNames();

    void Init(NetworkCharacter& character);
    void Release();

protected:
    void ReturnToIdle() const;
    // Ends the skill's state once that animation has nearly played out.
    void EndAfterAnimation(std::string_view animatorState) const;
    bool IsCasterHere() const;

    NetworkCharacter* _character = nullptr;
};

} // namespace Velk::Mobile
