/*
 * Defines the messages and enumerations through which the tutorial's scene, screens and popup work
 * together without calling each other. InitTutorialPopupMsg prepares a chapter's card,
 * StartChapterMsg begins its task, ClearChapterMsg reports it done and UpdateTutorialChapterMsg
 * passes the progress on. Guides go by question and answer: RequestTutorialGuidePosMsg asks where
 * a widget lies and SetTutorialGuidePosMsg brings the point.
 */
#pragma once

#include "base/Math.h"
#include "core/BaseMessage.h"
#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Node.h"

// The records that lead a new player from chapter to chapter.
namespace Velk::Mobile {

// The order matters: ChapterAfter steps to the next value, the battle screen compares chapters
// with >=, and caption keys are built from the value plus one.
VELK_ENUM(eTutorialChapter, StartTutorial, MoveCharacter, GetBox, CheckItem, Attack, UseSwipe, UsePotion, UseDoubleTab,
          Kill, CtrlTutorialEnd, SelectCharacter, OpenBox, WearEquip, PlayGame, StartGame);

// Kill (8) gives CtrlTutorialEnd (9). The result is not checked against the end of the list, so
// StartGame, the last chapter, must not be passed.
constexpr eTutorialChapter ChapterAfter(eTutorialChapter chapter)
{
    return static_cast<eTutorialChapter>(ToInt(chapter) + 1);
}

// The widgets that a guide can point at.
VELK_ENUM(eTutorialGuidePos, SkillIcon_Swipe, SkillIcon_DoubleTab, UsePotionBtn, LobbyUIInventoryBtn, BoxItemSlotBtn,
          ItemBoxInfoPopupOpenBtn, OpenBoxItemListPopupCloseBtn, InventoryWeaponTabBtn, WeaponItemSlotBtn,
          WeaponItemInfoPopupWearBtn, InventoryArmorTabBtn, HelmetItemSlotBtn, HelmetItemInfoPopupWearBtn,
          BodyItemSlotBtn, BodyItemInfoPopupWearBtn, ShoesItemSlotBtn, ShoesItemInfoPopupWearBtn, GlovesItemSlotBtn,
          GlovesItemInfoPopupWearBtn, LobbyUIMainBtn, GameStartBtn);

// The four moves must stay first and in this order, as their values index the stick's direction
// nodes and are cast from the move point's index.
VELK_ENUM(eTutorialGuideAnim, MoveRight, MoveUp, MoveLeft, MoveDown, Attack, Swipe, DoubleTab);

struct InitTutorialPopupMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
    bool IsActiveSkipBtn = false;
};

// The chapter's card has been tapped away.
struct StartChapterMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
};

// TutorialScene drops this unless it names the current chapter; CtrlTutorialEnd is the exception
// and ends the tutorial from any chapter.
struct ClearChapterMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
};

// The chapter that has just been cleared.
struct UpdateTutorialChapterMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
};

struct SetActiveSkipBtnInGameUIMsg : BaseMessage {
    bool IsActive = false;
};

struct InitTutorialGameUIMsg : BaseMessage {
    eTutorialChapter TutorialChapter = eTutorialChapter::StartTutorial;
    eCharacterID CurrCharacterID = eCharacterID::Rurur;
    int Level = 0;
};

struct RequestTutorialGuidePosMsg : BaseMessage {
    eTutorialGuidePos TutorialGuide = eTutorialGuidePos::SkillIcon_Swipe;
};

struct SetTutorialGuidePosMsg : BaseMessage {
    Vec2 GuidePos{0}; // a screen point
    eTutorialGuidePos TutorialGuide = eTutorialGuidePos::SkillIcon_Swipe;
};

struct StartGuideAnimMsg : BaseMessage {
    eTutorialGuideAnim StartGuideAnim = eTutorialGuideAnim::MoveRight;
    Vec2 Pos{0}; // a screen point
};

struct ClearGuideAnimMsg : BaseMessage {
    eTutorialGuideAnim ClearGuideAnim = eTutorialGuideAnim::MoveRight;
};

// Must come before the Attack guide starts, since the routine that follows the target ends at once
// without one.
struct SetAttackTargetMsg : BaseMessage {
    Ref<Node> Target;
};

struct ArrivalMovePosMsg : BaseMessage {
    Vec3 ArrivalPos{0};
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
