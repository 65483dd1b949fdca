#pragma once

#include "engine/scene/Bound.h"
#include "match/map/Spawner.h"

namespace Velk::Mobile {

namespace Tutorial {
class SearchWealthBox;
}

// A box that opens for a character who stands beside it, alone and still, for long enough.
class TutorialWealthBox final : public Component {
public:
    eTileSpawnType TileSpawnType = eTileSpawnType::None;
    float Timer = 0;
    float EndTime = 5;

    TutorialWealthBox();
    void Init();

private:
    void Configure(Fields& fields) override;
    void OnFixedStep() override;
    void Disable();

    Bound<Tutorial::SearchWealthBox> _searchBox;
    // The scene shows an effect of its own instead.
    bool isTutorial = false;
};

} // namespace Velk::Mobile
