/*
 * Takes the ad network through consent and start-up, then holds one loaded advertisement per
 * placement. Init begins a chain of callbacks: consent update, consent form, network
 * initialisation, loading. Each step runs only if the one before it succeeded. Showing an
 * advertisement leads to loading its successor, whether it was closed or failed to show.
 */
#include "backend/ads/AdsManager.h"

#include "core/Config.h"
#include "online/Services.h"

namespace Velk::Mobile {
namespace {

// In the order of loading, each with the setting that holds its unit id.
constexpr std::pair<eRewardedAdType, std::string_view> Placements[]{
    {eRewardedAdType::LobbyMainAds, "ads.lobby_unit"},
    {eRewardedAdType::StaminaAds, "ads.stamina_unit"},
    {eRewardedAdType::StoreDiaAds, "ads.store_diamond_unit"},
    {eRewardedAdType::StoreGoldAds, "ads.store_gold_unit"},
};

Online::AdNetwork& Network() { return Engine::Get<Online::Services>().Ads(); }

} // namespace

VELK_COMPONENT(AdsManager);

void AdsManager::OnInit()
{
    for (const auto& [type, setting] : Placements)
        _rewardedAdIDs[type] = Engine::GetSettings().Get(setting);
}

void AdsManager::Init(bool isPersonalAD)
{
    // Set before the chain starts, because each load passes this value on to the network.
    SetPersonalAD(isPersonalAD);
    Network().UpdateConsent(/*isUnderAgeOfConsent=*/false, Instance()->Guard([](const Status& updated) {
        if (updated)
            Instance()->AskForConsent();
    }));
}

void AdsManager::ShowRewardedAD(eRewardedAdType type, Action onRewarded)
{
    AdsManager& self = *Instance();
    // This copy of the pointer keeps the advertisement alive during the call, even if a reload
    // empties its slot.
    const std::shared_ptr<Online::RewardedAd> ad = self._rewardedADs[type];
    if (!ad || !ad->CanShow()) {
        self.InitRewardedAD(type);
        return;
    }

    // The reward is posted to the main thread, whichever thread the network reports it on. An
    // empty onRewarded posts nothing.
    const Action reward = [mainThread = Engine::MainThread(), onRewarded = std::move(onRewarded)] {
        if (onRewarded)
            mainThread->Post(onRewarded);
    };
    const Action reload = self.Guard([&self, type] { self.InitRewardedAD(type); });
    ad->Show({.Rewarded = reward, .Closed = reload, .FailedToShow = reload});
}

void AdsManager::AskForConsent()
{
    Network().ShowConsentFormIfRequired(Guard([this](const Status& dismissed) {
        if (dismissed && Network().CanRequestAds())
            Network().Initialize(Guard([this] { LoadAllPlacements(); }));
    }));
}

void AdsManager::LoadAllPlacements()
{
    for (const auto& [type, setting] : Placements)
        InitRewardedAD(type);
}

void AdsManager::InitRewardedAD(eRewardedAdType type)
{
    // Emptied first, so that a used advertisement is not offered again while the next one loads.
    // After a failed load the slot stays empty, and the next ShowRewardedAD tries again.
    _rewardedADs[type] = nullptr;
    // Passed along with each load, so a changed choice applies from the next load and not to an
    // advertisement already held.
    Network().SetMediationFlag("gdpr.consent", _isPersonalAD);
    Network().LoadRewarded(UnitID(type), Guard([this, type](const Result<std::shared_ptr<Online::RewardedAd>>& ad) {
                               if (ad)
                                   _rewardedADs[type] = *ad;
                           }));
}

std::string AdsManager::UnitID(eRewardedAdType type) const
{
    const bool isRelease = Config::Get().CurrentBuildType == eBuildType::Release;
    return isRelease ? _rewardedAdIDs.at(type) : Engine::GetSettings().Get("ads.test_unit");
}

} // namespace Velk::Mobile
