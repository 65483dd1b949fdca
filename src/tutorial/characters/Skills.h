#pragma once

#include "combat/skills/ASkillTiming.h"

#include <memory>
#include <string_view>

namespace Velk::Mobile {
class TutorialCharacter;
}

namespace Velk::Mobile::Tutorial {

// One of the two skills that the tutorial teaches.
class ASkillBase : public ASkillTiming {
public:
    // Any other class name is fatal.
    static std::unique_ptr<ASkillBase> Create(std::string_view className);

    void Init(TutorialCharacter& character);
    void Release();

protected:
    TutorialCharacter* _character = nullptr;
};

} // namespace Velk::Mobile::Tutorial
