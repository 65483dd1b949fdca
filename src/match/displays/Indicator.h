#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace Velk::Mobile {

// Shows the player where a hit came from, at most once in a while for each attacker.
class Indicator final : public Component {
public:
    Indicator* Init();
    void Show(int attackerID, Vec3 position, Vec3 euler);

private:
    void OnFrame() override;

    std::deque<int> _idQueue;
    float _timer = 0;
};

} // namespace Velk::Mobile
