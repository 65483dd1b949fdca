/*
 * Messages for the awakening popups: two of them bring the hero to show, and one orders the
 * awakening at a price.
 */
#pragma once

#include "roster/characters/Messages.h"

namespace Velk::Mobile {

struct InitCharacterAwakeningPopupMsg : BaseMessage {
    CharacterInfoPtr CharacterInfoData;
};

struct ClickBtnAwakeningMsg : BaseMessage {
    CharacterInfoPtr CharacterInfoData;
    int NeedGold = 0;
};

struct InitAwakeningCompletePopupMsg : BaseMessage {
    CharacterInfoPtr CharacterInfoData;
};

} // namespace Velk::Mobile
