/*
 * Runs the lobby's main panel: entering sends the panel its data, asks for the badges' news and
 * shows the UI, and after that the handlers answer its buttons. Starting and cancelling a match
 * are handled here, while side buttons lead on to the mail, ranking and reward methods, to other
 * popups or to a tab of the store. What the handlers decide by is read from the shared models at
 * the moment of the tap.
 */
#include "lobby/main/LobbyMainController.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/promotion/MoreGameManager.h"
#include "core/Messages.h"
#include "core/registries/PopupManager.h"
#include "core/registries/UIManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "lobby/Messages.h"
#include "match/session/NimbraLauncher.h"
#include "progression/Messages.h"

class LobbyMainUI;
class MatchingPopup;

VELK_COMPONENT(LobbyMainController);

namespace {

void SendInitLobbyMainUI()
{
    UserDataModel& user = Models::User();
    const CharacterInfoPtr hero = user.UserCharacters().CurrentCharacterInfo();
    // Without a current hero no message goes out at all, so the reward counters are not sent
    // either.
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

void LobbyMainController::AddPopupList()
{
    // The popups are needed only as type arguments, so writing class in the list declares them on
    // the spot and their headers can stay out.
    _popupList.Add<MatchingPopup, class PostPopup, class PostInfoPopup, class ModeInfoPopup, class RankingPopup,
                   class RankingInfoPopup, class SelectRegionPopup>();
}

void LobbyMainController::AddMessage()
{
    Listen(&LobbyMainController::OnClickBtnMatchingStart, &LobbyMainController::OnClickBtnMatchingClose);
    Listen(&LobbyMainController::OnClickLobbySideBtn, &LobbyMainController::OnClickPostReceiveBtn);
    Listen(&LobbyMainController::OnChangeRankingPage, &LobbyMainController::OnChangeRankingTitle,
           &LobbyMainController::OnClickBtnRankingIconEquip);
}

void LobbyMainController::OnEnter()
{
    // Mail and hero data are sent before the UI is entered. The ranking news comes through
    // callbacks and only lights badges, so the UI need not wait for it.
    CheckMailbox();
    SendInitLobbyMainUI();
    CheckMyRanking();
    UIManager::EnterUI<LobbyMainUI>();
}

void LobbyMainController::OnExit()
{
    UIManager::ExitUI<LobbyMainUI>();
    // A match start may have left this popup open, so leaving the lobby closes it too.
    PopupManager::ExitPopup<MatchingPopup>();
}

// The stamina is only checked here; it is charged on the return to the lobby.
void LobbyMainController::OnClickBtnMatchingStart(const ClickBtnMatchingStartMsg&)
{
    // With too little stamina the purchase popup takes over and no connection is begun.
    if (!Models::User().IsEnoughStamina())
        return PopupManager::EnterPopup<class PurchaseStaminaPopup>();

    const eGameMode mode = Models::Game().GameMode();
    NimbraLauncher::ConnectNimbra(mode);
    SoundManager::PlaySound2D(eSoundName::Btn_BattleStart);
    // Survival goes behind a fade, while the other modes wait in the matching popup, which offers
    // a way to cancel.
    if (mode == eGameMode::Survival)
        Message::Send(FadeInOutMsg{.IsFadeIn = true});
    else
        PopupManager::EnterPopup<MatchingPopup>();
}

void LobbyMainController::OnClickBtnMatchingClose(const ClickBtnMatchingCloseMsg&)
{
    PopupManager::ExitPopup<MatchingPopup>();
    // Undoes the ConnectNimbra call made when the match was started.
    NimbraLauncher::LeaveSession();
}

void LobbyMainController::OnClickLobbySideBtn(const ClickLobbySideBtnMsg& msg)
{
    switch (msg.ButtonID) {
    case eLobbySideButtonID::Post: return OpenMailbox();
    case eLobbySideButtonID::Quest: return PopupManager::EnterPopup<class QuestPopup>();
    // Opens at the top of the Slayer ranking; ranks count from 1.
    case eLobbySideButtonID::Ranking: return EnterRankingPopup(eRankingTitle::Slayer, 1);
    // The three reward methods check for themselves whether a claim is due, so the tap is passed
    // on without a test here.
    case eLobbySideButtonID::KillReward: return ClaimKillReward();
    case eLobbySideButtonID::PlayReward: return ClaimPlayReward();
    case eLobbySideButtonID::ADReward: return WatchRewardAd();
    case eLobbySideButtonID::MoreGame: return AnalyticsManager::MoreGame().OpenPopup();
    case eLobbySideButtonID::HealPotion: return Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Item));
    case eLobbySideButtonID::SpecialSale: return Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Gold));
    }
}
