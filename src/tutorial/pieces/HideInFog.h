#pragma once

#include "data/Enums.h"
#include "engine/scene/Node.h"

namespace Velk::Mobile {

// Hides a character while it stands in the fog of one team.
class HideInFog final : public Component {
public:
    // Takes charge of everything that is drawn at and under the node.
    void SetList(eGameMode mode, Node& character);
    // The parts stay as they are.
    void Clear() { _parts.clear(); }
    bool IsVisible() const { return _isVisible; }

private:
    void Configure(Fields& fields) override;
    void OnFrame() override;

    bool _isDebug = false;
    int team = 0;
    int minFogStrength = 127;
    std::vector<Ref<Component>> _parts;
    bool _isVisible = true;
    eGameMode _gameMode = eGameMode::BattleRoyal;
};

} // namespace Velk::Mobile
