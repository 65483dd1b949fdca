#pragma once

#include "backend/Packets.h"
#include "engine/ui/Sprite.h"

namespace Velk::Mobile {

// The picture of what a reward code grants.
SpritePtr RewardSpriteOf(int rewardCode);

// "x 1,500"
std::string RewardCountText(int count);

// Puts a claimed pass step or attendance day into the wallet and the bag.
void TakeReward(const RewardPacket& packet);

} // namespace Velk::Mobile
