#pragma once

#include "engine/scene/Ref.h"
#include "online/ads/AdNetwork.h"

#include <map>

namespace Velk {
class Node;
}

namespace Velk::Online {

// Stands in for an advertising network with the game's own card, which runs for five seconds. Its consent form
// returns at each start until it is accepted.
class HouseAds final : public AdNetwork {
public:
    void UpdateConsent(bool isUnderAgeOfConsent, Callback<Status> completion) override;
    void ShowConsentFormIfRequired(Callback<Status> completion) override;
    bool CanRequestAds() const override;
    void Initialize(Action completion) override;
    void SetMediationFlag(const std::string& name, bool value) override { _mediationFlags[name] = value; }
    void LoadRewarded(const std::string& unitId, Callback<Result<std::shared_ptr<RewardedAd>>> completion) override;

    const std::map<std::string, bool>& MediationFlags() const { return _mediationFlags; }

private:
    class Ad;

    bool _isConsentKnown = false;
    bool _isInitialized = false;
    std::map<std::string, bool> _mediationFlags;
    // The form or card that is up; there is never more than one.
    Ref<Node> _screen;
};

} // namespace Velk::Online
