#pragma once

#include "engine/scene/Node.h"

namespace Velk::Mobile {

// The arc on the ground that shows how far the player's character sees.
class RangeRender final : public Component {
public:
    void Init(float range);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
};

} // namespace Velk::Mobile
