/*
 * Handles the player's own side of the lobby scene: the profile popup, renaming and stamina
 * refills. Each handler reacts to a message, works on the shared models and answers with further
 * messages or by entering and exiting popups. A rename touches the local model only after the
 * backend reports success. Both ways of paying for stamina, an ad or diamonds, end in
 * PurchaseStamina, which reports the outcome to the player.
 */
#include "backend/BackendManager.h"
#include "backend/ads/AdsManager.h"
#include "core/sound/SoundManager.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "lobby/LobbyScene.h"
#include "progression/stamina/StaminaAdmin.h"

class ChangePlayerNamePopup;
class PurchaseStaminaPopup;
class UserProfilePopup;

namespace Velk::Mobile {

void LobbyScene::OnClickBtnProfile(const ClickBtnProfileMsg&)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    const UserInfoData& info = Models::User().UserInfo();
    Message::Send(InitUserProfilePopupMsg{.PlayerName = info.PlayerName,
                                          .CurrTrophy = info.CurrTrophy,
                                          .TotalPlay = info.TotalPlayCount,
                                          .TotalWin = info.TotalWin,
                                          .TotalTeamPlay = info.TotalTeamPlayCount,
                                          .TotalTeamWin = info.TotalTeamPlayWin,
                                          .TotalKill = info.TotalKill,
                                          .Level = info.Level});
    PopupManager::EnterPopup<UserProfilePopup>();
}

void LobbyScene::OnCheckPlayerNameRequest(const CheckPlayerNameRequestMsg& msg)
{
    // The name is captured by value because the reply can arrive after the message has gone.
    const auto rename = [name = msg.PlayerName](const BackendPacket& packet) {
        if (!packet.IsSuccess())
            return;
        // This has to be worked out before SetPlayerName overwrites the old name. Afterwards the
        // two would be equal and the nickname quest would not be updated.
        const bool isNew = name != Models::User().UserInfo().PlayerName;
        Models::User().SetPlayerName(name);
        PopupManager::ExitPopup<ChangePlayerNamePopup>();
        Message::Send(UpdatePlayerNameMsg{.PlayerName = name});
        if (isNew)
            UpdateEditNicknameQuest();
    };
    BackendManager::Instance()->ChangePlayerName(msg.PlayerName, Guard(rename));
}

void LobbyScene::UpdateEditNicknameQuest()
{
    Models::Quests().QuestAdmin().CheckEditNicknameQuest();
    Models::Quests().SendQuestDataToBackend();
}

void LobbyScene::OnClickBtnPurchaseStamina(const ClickBtnPurchaseStaminaMsg& msg)
{
    if (msg.PriceType == ePriceType::AD) {
        // While the cooldown is still running, the tap has no effect here. The refill itself is
        // only granted from the ad's callback, not when the ad is requested.
        if (DataModelManager::Require<RewardTimeDataModel>().CheckRewardCooltime(eRewardTimeID::StaminaAd).IsReady)
            AdsManager::ShowRewardedAD(eRewardedAdType::StaminaAds, Guard([this] { PurchaseStamina(ePriceType::AD); }));
    } else if (msg.PriceType == ePriceType::Diamond) {
        // A balance equal to the price is enough. One diamond less leads to the store's diamond
        // tab instead, and the purchase popup is closed.
        if (Models::User().GetWealth(eWealthID::Diamond) >= Constants::StaminaRefillPrice)
            return PurchaseStamina(ePriceType::Diamond);
        Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Diamond));
        PopupManager::ExitPopup<PurchaseStaminaPopup>();
    }
}

void LobbyScene::PurchaseStamina(ePriceType priceType)
{
    // A refused purchase returns before the reward time is stamped, so it does not start the ad
    // cooldown.
    if (!_staminaAdmin->PurchaseStamina(priceType))
        return ShowAlert(eAlertID::PurchaseFailed);
    if (priceType == ePriceType::AD)
        DataModelManager::Require<RewardTimeDataModel>().SetCurrRewardTime(eRewardTimeID::StaminaAd,
                                                                           BackendManager::GetNowDateToString());
    ShowAlert(eAlertID::Successed, Util::GetLocalizingText("alertid_successed"));
}

} // namespace Velk::Mobile
