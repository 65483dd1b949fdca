#pragma once

#include "base/OrderedMap.h"
#include "core/elements/AController.h"
#include "lobby/Messages.h"
#include "lobby/main/Messages.h"

namespace Velk::Mobile {
struct ChangeRankingPageMsg;
struct ChangeRankingTitleMsg;
struct ClickBtnRankingIconEquipMsg;
struct ClickPostReceiveBtnMsg;
struct RewardByCountPacket;
struct UserInfoData;
} // namespace Velk::Mobile

// What the main panel's buttons do.
class LobbyMainController final : public AController {
public:
    // The rows of the reward summary, in the map's order.
    static std::vector<RewardCheckData> GetRewardCheckList(const OrderedMap<int, int>& countByItemCode);
    static std::vector<RewardCheckData> GetRewardCheckList(int itemCode, int count) { return {{itemCode, count}}; }

    void AddUIList() override;
    void AddPopupList() override;
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;

    void OnClickBtnMatchingStart(const ClickBtnMatchingStartMsg&);
    void OnClickBtnMatchingClose(const ClickBtnMatchingCloseMsg&);
    void OnClickLobbySideBtn(const ClickLobbySideBtnMsg& msg);

    // LobbyMainControllerMail.cpp
    static void CheckMailbox();
    static void OpenMailbox();
    void OnClickPostReceiveBtn(const ClickPostReceiveBtnMsg& msg);

    // LobbyMainControllerRanking.cpp
    void CheckMyRanking();
    void EnterRankingPopup(eRankingTitle title, int startRank);
    void OnChangeRankingPage(const ChangeRankingPageMsg& msg);
    void OnChangeRankingTitle(const ChangeRankingTitleMsg& msg);
    // A ranking icon cannot be worn, so the request has no effect.
    void OnClickBtnRankingIconEquip(const ClickBtnRankingIconEquipMsg&) {}

    // LobbyMainControllerRewards.cpp
    void ClaimKillReward();
    void ClaimPlayReward();
    Callback<const RewardByCountPacket*> BeginClaim(int UserInfoData::* counter, eRedDotType badge);
    void WatchRewardAd();
    void ClaimAdReward();

    // One side reward at a time: each rewrites the player's row, and no overlay holds taps back meanwhile.
    bool _isClaiming = false;
};
