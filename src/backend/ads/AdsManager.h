#pragma once

#include "base/Enum.h"
#include "core/ManagerSingleton.h"

#include <map>

namespace Velk::Online {
class RewardedAd;
}

namespace Velk::Mobile {

VELK_ENUM(eRewardedAdType, LobbyMainAds, StaminaAds, StoreGoldAds, StoreDiaAds);

// Keeps one rewarded advertisement ready for each placement.
class AdsManager final : public ManagerSingleton<AdsManager> {
public:
    // Asks for the network's own consent where it is needed, then loads every placement afresh.
    static void Init(bool isPersonalAD);
    static void SetPersonalAD(bool isPersonalAD) { Instance()->_isPersonalAD = isPersonalAD; }

    // Calls back only when the reward was earned. With no advertisement ready, it just starts loading one.
    static void ShowRewardedAD(eRewardedAdType type, Action onRewarded);

private:
    void OnInit() override;

    void AskForConsent();
    void LoadAllPlacements();
    void InitRewardedAD(eRewardedAdType type);
    std::string UnitID(eRewardedAdType type) const;

    std::map<eRewardedAdType, std::string> _rewardedAdIDs;
    std::map<eRewardedAdType, std::shared_ptr<Online::RewardedAd>> _rewardedADs;
    bool _isPersonalAD = false;
};

} // namespace Velk::Mobile
