#include "lobby/main/LobbyMainController.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/promotion/MoreGameManager.h"
#include "core/registries/PopupManager.h"
#include "core/registries/UIManager.h"
#include "data/Models.h"
#include "lobby/Messages.h"

class LobbyMainUI;

VELK_COMPONENT(LobbyMainController);

namespace {

void SendInitLobbyMainUI()
{
    UserDataModel& user = Models::User();
    const CharacterInfoPtr hero = user.UserCharacters().CurrentCharacterInfo();
    if (!hero)
        return;
    const UserInfoData& info = user.UserInfo();
    Message::Send(InitLobbyMainUIMsg{.CurrentCharacterID = hero->CharacterID,
                                     .Level = hero->Level,
                                     .AwakeningCount = hero->AwakeningCount,
                                     .RewardPlayCount = info.RewardPlayCount,
                                     .RewardKillCount = info.RewardKillCount,
                                     .RewardAdCount = info.RewardAdCount});
}

} // namespace

void LobbyMainController::AddUIList() { _uiList.Add<LobbyMainUI>(); }

void LobbyMainController::AddPopupList() { _popupList.Add<class ModeInfoPopup>(); }

void LobbyMainController::AddMessage() { Listen(&LobbyMainController::OnClickLobbySideBtn); }

void LobbyMainController::OnEnter()
{
    SendInitLobbyMainUI();
    UIManager::EnterUI<LobbyMainUI>();
}

void LobbyMainController::OnExit() { UIManager::ExitUI<LobbyMainUI>(); }

void LobbyMainController::OnClickLobbySideBtn(const ClickLobbySideBtnMsg& msg)
{
    switch (msg.ButtonID) {
    case eLobbySideButtonID::KillReward:
        return ClaimKillReward();
    case eLobbySideButtonID::PlayReward:
        return ClaimPlayReward();
    case eLobbySideButtonID::ADReward:
        return WatchRewardAd();
    case eLobbySideButtonID::MoreGame:
        return AnalyticsManager::MoreGame().OpenPopup();
    case eLobbySideButtonID::HealPotion: return Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Item));
    case eLobbySideButtonID::SpecialSale: return Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Gold));
    default: return;
    }
}
