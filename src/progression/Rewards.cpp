/*
 * Shows rewards as pictures and count texts, and books a granted packet into the player's local
 * models.
 */
#include "progression/Rewards.h"

#include "backend/BackendManager.h"
#include "core/atlas/AtlasManager.h"
#include "core/badges/RedDotManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"

namespace Velk::Mobile {

SpritePtr RewardSpriteOf(int rewardCode)
{
    // The reward code is first resolved to the reference code of what it grants, and that names
    // the sprite.
    const int referenceCode = BackendManager::Instance()->RewardAdmin().GetRewardCodeData(rewardCode).ReferenceCode;
    return AtlasManager::GetSprite(eAtlasID::Items, Util::GetRewardItemSpriteName(referenceCode));
}

std::string RewardCountText(int count) { return "x " + Util::GetIntToThousandOperatorString(count); }

// Adds on every call, so call it once for each paid claim.
void TakeReward(const RewardPacket& packet)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Sell);
    for (const auto& [itemCode, count] : packet.GeneralItemDic) {
        Models::User().AddGeneralItem(Models::Items().CreateGeneralItem(itemCode, count));
        // Quest progress is told of each item here as well, next to the bag.
        Models::Quests().QuestAdmin().AddBox(itemCode, count);
    }
    if (!packet.GeneralItemDic.empty())
        RedDotManager::ChangeRedDot(eRedDotType::InventoryUI, true);
    // Zero or negative amounts leave the wallet untouched.
    if (packet.AddGold > 0)
        Models::User().AddWealth(eWealthID::Gold, packet.AddGold, true);
    if (packet.AddDia > 0)
        Models::User().AddWealth(eWealthID::Diamond, packet.AddDia, true);
}

} // namespace Velk::Mobile
