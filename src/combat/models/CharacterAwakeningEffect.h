#pragma once

#include "engine/scene/Bound.h"

namespace Velk::Mobile {

// The aura round an awakened hero: one look for each awakening.
class CharacterAwakeningEffect final : public Component {
public:
    void Enter(int awakeningCount);
    void Exit() { Enter(0); }
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

private:
    BoundList<Node> _arrFx{this, "_arrFx"};
};

} // namespace Velk::Mobile
