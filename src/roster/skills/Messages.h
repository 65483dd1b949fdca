#pragma once

#include "core/BaseMessage.h"
#include "data/Enums.h"

// The choice of a hero's skills, from the tap on a slot to the stored pick.
namespace Velk::Mobile {

struct ClickBtnOpenSelectSkillPopupMsg : BaseMessage {
    eNetworkButtonID SkillType = eNetworkButtonID::Swipe;
};

struct InitSelectSkillPopupMsg : BaseMessage {
    eNetworkButtonID SkillType = eNetworkButtonID::Swipe;
    int CurrSkillCode = 0;
    std::vector<int> SkillCodes;
};

struct ClickBtnChangeSkillMsg : BaseMessage {
    eNetworkButtonID SkillType = eNetworkButtonID::Swipe;
    int SkillCode = 0;
};

struct ChangeSkillCompleteMsg : BaseMessage {
    eNetworkButtonID ButtonID = eNetworkButtonID::Swipe;
    int SkillCode = 0;
};

} // namespace Velk::Mobile
