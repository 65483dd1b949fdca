#pragma once

#include "base/OrderedMap.h"
#include "core/BaseMessage.h"
#include "data/characters/CharacterInfoData.h"

namespace Velk {
class Texture;
}

// The character panel: choosing a hero, and spending and resetting its stat points.
namespace Velk::Mobile {

struct InitLobbyCharacterUIMsg : BaseMessage {
    OrderedMap<std::string, CharacterInfoPtr> Characters;
    std::string CurrentCharacterGUID;
    int PrevExp = 0;
    int MaxExp = 0;
    bool IsUpdate = false;
};

struct ClickBtnCharacterSlotMsg : BaseMessage {
    std::string GUID;
};

struct ClickBtnStatusModifyMsg : BaseMessage {
    eCharacterStatusID StatusID = eCharacterStatusID::Hp;
    bool IsSum = false;
};

struct SetStatusMsg : BaseMessage {
    eCharacterStatusID StatusID = eCharacterStatusID::Hp;
    std::string Value;
    bool IsModify = false;
};

struct SetBonusStatusMsg : BaseMessage {
    int BonusStatCount = 0;
    bool IsInit = false; // No point is pending.
};

struct ClickBtnStatDecideMsg : BaseMessage {};
struct ClickBtnStatInitMsg : BaseMessage {};
struct ClickBtnCharacterStatInitMsg : BaseMessage {};

struct InitCheckCharacterStatInitPopupMsg : BaseMessage {
    int Price = 0;
    bool IsPurchasePossible = false;
};

// Asks the panels to show their hero anew. It names the hero that changed, if one did.
struct UpdateCharacterInfoMsg : BaseMessage {
    CharacterInfoPtr CharacterInfoData;
};

struct ClickBtnOpenAwakeningPopupMsg : BaseMessage {
    CharacterInfoPtr SelectCharacter;
};

struct ClickBtnStatUpDownMsg : BaseMessage {
    eCharacterStatusID Type = eCharacterStatusID::Hp;
    bool IsUp = false;
};

struct GetCharacterInfoMsg : BaseMessage {
    std::shared_ptr<Texture> CharacterImg;
    std::string CharacterName;
    int CharacterLevel = 0;
    int CharacterExp = 0;
};

} // namespace Velk::Mobile
