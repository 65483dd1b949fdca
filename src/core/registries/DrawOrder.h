/*
 * Gives the drawing order of the UIs and popups, which ElementRegistry::PlaceInDrawOrder looks up
 * by node name, ignoring case. Moving a member changes what covers what; a class left out is
 * logged and treated as 0, the lowest place.
 */
#pragma once

#include "base/Enum.h"

// Each member is named after a class and says where it is drawn: later ones lie on top, whenever they were shown.
namespace Velk::Mobile {

namespace UI {
// LobbyStoreUI is 10 and LobbyTopUI is 13, so the top bar stays over the store even if the store
// was loaded after it.
VELK_ENUM(UISibling, TitleUI, TutorialLobbyUI, TutorialLobbyMainUI, TutorialLobbyInventoryUI, TutorialSelectCharacterUI,
          TutorialGameUI, TutorialGuideUI, LobbyUI, LobbyMainUI, LobbyCharacterUI, LobbyStoreUI, LobbyInventoryUI,
          LobbyBlacksmithUI, LobbyTopUI, LobbyBottomUI, LobbyGuideUI, GameUI, SurvivalUI, GlobalUI);
}

// Compared among children of one parent only, so global popups are ordered apart from the others.
VELK_ENUM(ePopupSibling, LoginPopup, TutorialItemBoxInfoPopup, TutorialItemInfoPopup, TutorialOpenBoxItemListPopup,
          TutorialPopup, CharacterSkinPopup, ChangeCharacterPopup, SelectSkillPopup, AddInventorySlotPopup,
          GetItemListPopup, ItemBoxInfoPopup, OpenBoxItemListPopup, InventoryItemInfoPopup, ItemReinforcePopup,
          StoreOpenBoxItemListPopup, StoreItemInfoPopup, PurchaseCheckPopup, MatchingPopup, UserProfilePopup,
          GameSettingPopup, BattlePassPopup, RewardCheckPopup, CheckCharacterStatInitPopup, TierDirectionPopup,
          OpenBoxWealthPopup, ItemComparePopup, QuestPopup, AttendancePopup, PostPopup, PostInfoPopup,
          LobbyRewardCheckPopup, AdvertSettingPopup, RankingPopup, RankingInfoPopup, LaunchingRewardPopup,
          SelectRegionPopup, GuidePopup, SelectGameModePopup, ModeInfoPopup, CharacterAwakeningPopup,
          LobbyDirectionPopup, AwakeningCompletePopup, EventExpPopup, ResultPopup, SurvivalResultPopup,
          ChangePlayerNamePopup, PurchaseStaminaPopup, PushAlertPopup, CheckPopup, AlertPopup, LoadingPopup);

} // namespace Velk::Mobile
