#pragma once

#include "data/ADataModel.h"
#include "data/Enums.h"

struct SkillCodeSO;
struct CharacterSkillSO;

namespace Velk::Mobile {

// The skills by their codes, 1xxx for the double tap and 2xxx for the swipe, and which hero may choose which.
class SkillDataModel final : public ADataModel {
public:
    // A code may come from another device, so an unknown one gives an empty text.
    std::string CodeToClassName(int code) const;
    std::string CodeToIconName(int code) const;
    std::string CodeToInfoKeyCode(int code) const;
    std::string CodeToNameKeyCode(int code) const;

    std::vector<int> GetUseSkillList(eCharacterID characterID) const;
    // Any button but DoubleTab gives the swipe skills.
    std::vector<int> GetSkillCodes(eCharacterID characterID, eNetworkButtonID buttonID) const;

private:
    void OnLoad() override;

    const SkillCodeSO* _skillCodeSO = nullptr;
    const CharacterSkillSO* _characterSkillSO = nullptr;
};

} // namespace Velk::Mobile
