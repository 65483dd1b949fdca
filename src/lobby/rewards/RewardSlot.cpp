/*
 * Sets a slot's icon and count before showing its node, so a reused slot does not appear with old
 * contents.
 */
#include "lobby/rewards/RewardSlot.h"

#include "core/atlas/AtlasManager.h"
#include "progression/Rewards.h"

VELK_COMPONENT(RewardSlot);

void RewardSlot::Enter(std::string_view spriteName, int count)
{
    _rewardImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, spriteName));
    _rewardCntTxt->SetText(RewardCountText(count));
    GetNode().SetActive(true);
}
