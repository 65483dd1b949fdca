#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Text.h"

// The countdown of one timed reward, which its template names as rewardTimeID.
class RewardTimeText final : public Component {
public:
    eRewardTimeID RewardTimeID() const { return _rewardTimeID; }

    // Once the time is up the label keeps its last words.
    void SetTimeTxt(double seconds);

    bool IsTimeEnd = false;

private:
    void Configure(Fields& fields) override;

    eRewardTimeID _rewardTimeID = eRewardTimeID::FreeBox;
    Bound<Text> _timerTxt{this, "_timerTxt"};
};
