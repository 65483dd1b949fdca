/*
 * Grants the three side rewards. Kills and plays need a full counter, and the ad reward needs its
 * cooldown over and an ad shown first. The backend is then asked, and a successful answer updates
 * the local counter before Deliver hands over the box and puts out the badge. _isClaiming is
 * raised before each request and lowered by its answer, and every one of the three entry methods
 * tests it first.
 */
#include "backend/BackendManager.h"
#include "backend/ads/AdsManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Messages.h"
#include "data/Models.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "lobby/main/LobbyMainController.h"
#include "lobby/rewards/LobbyRewardCheckPopup.h"

namespace {

// Brings the counters on the panel up to date, puts the box into the bag and shows it.
void Deliver(const RewardByCountPacket& packet, eRedDotType badge)
{
    // The counters are read back from the user model, so callers have to store the new value
    // before they call Deliver.
    const UserInfoData& info = Models::User().UserInfo();
    Message::Send(UpdateSideBtnRewardCountMsg{.RewardPlayCount = info.RewardPlayCount,
                                              .RewardKillCount = info.RewardKillCount,
                                              .RewardAdCount = info.RewardAdCount});
    Models::User().AddGeneralItem(Models::Items().CreateGeneralItem(packet.GeneralItemCode, packet.GeneralItemCount));
    LobbyRewardCheckPopup::Show(
        {.AddRewardList = LobbyMainController::GetRewardCheckList(packet.GeneralItemCode, packet.GeneralItemCount)});
    Message::Send(SetActiveRedDotMsg{.Type = badge, .IsActive = false});
}

void OnAdRewardStored(const RewardByCountPacket& packet)
{
    if (!packet.IsSuccess())
        return ShowAlert(eAlertID::Error);
    // The count comes from the packet, whereas the kill and play counters start again from 0.
    Models::User().UserInfo().RewardAdCount = packet.Count;
    // The cooldown tested in WatchRewardAd is fed with the time that the backend reports for this
    // reward.
    DataModelManager::Require<RewardTimeDataModel>().SetCurrRewardTime(eRewardTimeID::LobbyRewardAd,
                                                                       packet.LastRewardTime);
    Models::Quests().QuestAdmin().AddBox(packet.GeneralItemCode, packet.GeneralItemCount);
    Deliver(packet, eRedDotType::ADRewardBtn);
    AnalyticsManager::LogEvent(eEventID::ad_reward_lobby);
}

} // namespace

void LobbyMainController::ClaimKillReward()
{
    if (Models::User().UserInfo().RewardKillCount == Constants::MAX_REWARD_KILL_CNT && !_isClaiming)
        BackendManager::Instance()->GetRewardByKillCount(
            BeginClaim(&UserInfoData::RewardKillCount, eRedDotType::KillRewardBtn));
}

void LobbyMainController::ClaimPlayReward()
{
    if (Models::User().UserInfo().RewardPlayCount == Constants::MAX_REWARD_PLAY_CNT && !_isClaiming)
        BackendManager::Instance()->GetRewardByPlayCount(
            BeginClaim(&UserInfoData::RewardPlayCount, eRedDotType::PlayRewardBtn));
}

// Builds the answer's handler for both counted rewards; the pointer to member says which counter a
// success sets to 0.
Callback<const RewardByCountPacket*> LobbyMainController::BeginClaim(int UserInfoData::* counter, eRedDotType badge)
{
    _isClaiming = true;
    return Guard([this, counter, badge](const RewardByCountPacket* packet) {
        // Lowered before anything else, so that a null or failed answer leaves the way open for
        // another claim.
        _isClaiming = false;
        if (!packet)
            return;
        if (!packet->IsSuccess())
            return ShowAlert(eAlertID::Error);
        // Only a success empties the counter; after a failure it stays full and the reward can be
        // claimed again.
        Models::User().UserInfo().*counter = 0;
        Deliver(*packet, badge);
    });
}

void LobbyMainController::WatchRewardAd()
{
    if (_isClaiming ||
        !DataModelManager::Require<RewardTimeDataModel>().CheckRewardCooltime(eRewardTimeID::LobbyRewardAd).IsReady)
        return;
    AdsManager::ShowRewardedAD(eRewardedAdType::LobbyMainAds, Guard([this] { ClaimAdReward(); }));
}

// Reached through the ad's callback, so no request is made for an ad that does not report back.
void LobbyMainController::ClaimAdReward()
{
    _isClaiming = true;
    BackendManager::Instance()->GetRewardByAdCount(Guard([this](const RewardByCountPacket& packet) {
        _isClaiming = false;
        OnAdRewardStored(packet);
    }));
}
