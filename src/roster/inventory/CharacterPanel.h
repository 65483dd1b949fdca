#pragma once

#include "roster/cells/EquipmentSlot.h"
#include "roster/cells/ItemSlot.h"
#include "roster/characters/StatusInfo.h"
#include "roster/skills/SkillSlotBtn.h"

namespace Velk::Mobile::Inventory {

// The current hero above the bag: its picture, stats and skills, and the eight cells of what it wears.
class CharacterPanel final : public Component {
public:
    void Load();
    void Enter(const CharacterInfoData& hero);
    void Exit();

    void UpdateStatInfo(eCharacterStatusID id, std::string_view value);
    void UpdateSkillBtn(eNetworkButtonID buttonID, int skillCode);

private:
    // An empty socket offers to craft what fits it; the flag is always set.
    static void OnClickRingItemSlot(EquipItemPtr item, bool isWear);
    static void OnClickEarringItemSlot(EquipItemPtr item, bool isWear);
    static void OnClickNecklaceItemSlot(EquipItemPtr item, bool isWear);

    void SetCharacterInfo(const CharacterInfoData& hero);
    void SetChatacterImg(eCharacterID id);
    void SetCharacterIconImg(eCharacterID id);
    void SetSkillBtn(const CharacterInfoData& hero);
    void SetEquipment(const CharacterInfoData& hero);
    ItemSlot& GetCharacterEquipItemSlot(eCharSlotType type);

    Bound<Button> _openChangeCharacterPopupBtn{this, "_openChangeCharacterPopupBtn"};
    Bound<Text> _curCharacterInfoTxt{this, "_curCharacterInfoTxt"};
    Bound<Image> _curCharacterIconImg{this, "_curCharacterIconImg"};
    Bound<RawImage> _curCharacterImg{this, "_characterImg"};
    Bound<Button> _awakingBtn{this, "_awakingBtn"};
    Bound<Image> _profileFrameImg{this, "_profileFrameImg"};
    Bound<SkillSlotBtn> _doubletabSkillBtn{this, "_doubletabSkillBtn"};
    Bound<SkillSlotBtn> _swipeSkillBtn{this, "_swipeSkillBtn"};
    Bound<Button> _skinBtn{this, "_skinBtn"};
    std::map<eCharacterStatusID, StatusInfo*> _statInfos;
    std::map<eCharSlotType, ItemSlot*> _equipmentSlots;
};

} // namespace Velk::Mobile::Inventory
