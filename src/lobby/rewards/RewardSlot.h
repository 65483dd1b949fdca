#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One thing received, as an icon and a count.
class RewardSlot final : public Component {
public:
    void Enter(std::string_view spriteName, int count);
    void Exit() { GetNode().SetActive(false); }

private:
    Bound<Image> _rewardImg{this, "_rewardImg"};
    Bound<Text> _rewardCntTxt{this, "_rewardCntTxt"};
};
