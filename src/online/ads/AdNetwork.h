#pragma once

#include "base/Action.h"
#include "base/Result.h"

#include <memory>

namespace Velk::Online {

// One loaded advertisement. It shows once.
class RewardedAd {
public:
    struct Handlers {
        // Before Closed, and only when it was watched to its end.
        Action Rewarded;
        Action Closed;
        Action FailedToShow;
    };

    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    // The handlers still run when the advertisement is let go of while it shows.
    virtual void Show(Handlers handlers) = 0;
};

// An advertising SDK, in the order of its steps. Completions run once, on the main thread, never inside the call.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void UpdateConsent(bool isUnderAgeOfConsent, Callback<Status> completion) = 0;
    virtual void ShowConsentFormIfRequired(Callback<Status> completion) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Initialize(Action completion) = 0;

    // For the networks behind it, such as "gdpr.consent".
    virtual void SetMediationFlag(const std::string& name, bool value) = 0;
    virtual void LoadRewarded(const std::string& unitId, Callback<Result<std::shared_ptr<RewardedAd>>> completion) = 0;
};

} // namespace Velk::Online
