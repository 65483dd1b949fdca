/*
 * Formats a reward's remaining seconds and raises IsTimeEnd at zero or below, which a later
 * positive value clears again.
 */
#include "lobby/rewards/RewardTimeText.h"

#include "data/rewards/RewardTimeDataModel.h"
#include "engine/scene/Fields.h"

VELK_COMPONENT(RewardTimeText);

void RewardTimeText::Configure(Fields& fields) { fields.Read("rewardTimeID", _rewardTimeID); }

void RewardTimeText::SetTimeTxt(double seconds)
{
    IsTimeEnd = seconds <= 0;
    if (!IsTimeEnd)
        _timerTxt->SetText(FormatRewardTime(seconds));
}
