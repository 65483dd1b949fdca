#pragma once

#include "base/Math.h"
#include "core/BaseMessage.h"
#include "core/Namespaces.h"
#include "data/Enums.h"

// The records that lead a new player from chapter to chapter.
namespace Velk::Mobile {

VELK_ENUM(eTutorialChapter, StartTutorial, MoveCharacter, GetBox, CheckItem, Attack, UseSwipe, UsePotion, UseDoubleTab,
          Kill, CtrlTutorialEnd, SelectCharacter, OpenBox, WearEquip, PlayGame, StartGame);

// The widgets that a guide can point at.
VELK_ENUM(eTutorialGuidePos, SkillIcon_Swipe, SkillIcon_DoubleTab, UsePotionBtn, LobbyUIInventoryBtn, BoxItemSlotBtn,
          ItemBoxInfoPopupOpenBtn, OpenBoxItemListPopupCloseBtn, InventoryWeaponTabBtn, WeaponItemSlotBtn,
          WeaponItemInfoPopupWearBtn, InventoryArmorTabBtn, HelmetItemSlotBtn, HelmetItemInfoPopupWearBtn,
          BodyItemSlotBtn, BodyItemInfoPopupWearBtn, ShoesItemSlotBtn, ShoesItemInfoPopupWearBtn, GlovesItemSlotBtn,
          GlovesItemInfoPopupWearBtn, LobbyUIMainBtn, GameStartBtn);

struct InitTutorialPopupMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
    bool IsActiveSkipBtn = false;
};

// The chapter's card has been tapped away.
struct StartChapterMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
};

struct ClearChapterMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
};

struct InitTutorialGuideMsg : BaseMessage {
    Vec2 MaskPos{0}; // a screen point
    eTutorialGuidePos TutorialGuide = eTutorialGuidePos::SkillIcon_Swipe;
};

struct ClickTutorialGuideMsg : BaseMessage {
    eTutorialGuidePos TutorialGuide = eTutorialGuidePos::SkillIcon_Swipe;
};

struct ClickBtnNextCharacterMsg : BaseMessage {
    eCharacterID SelectCharacterID = eCharacterID::Rurur;
};

struct ClickBtnSelectCharacterMsg : BaseMessage {
    eCharacterID SelectCharacterID = eCharacterID::Rurur;
};

} // namespace Velk::Mobile
