#pragma once

#include "engine/ui/Image.h"
#include "lobby/cutscenes/DirectionView.h"

// A chest drops, rattles, throws its lid off in a burst of light, and what it holds springs out.
class BoxDirection final : public DirectionView {
public:
    void Init(int itemCode, Action onComplete);
    void Enter() override;
    void Exit() override;

private:
    void Configure(Fields& fields) override;

    // What springs out of the box: the kind of thing it holds, since what it holds is told only after.
    const std::vector<SpritePtr>& LootOf(int itemCode) const;

    Bound<Image> _boxImg{this, "_boxImg"};
    Bound<Image> _lidImg{this, "_lidImg"};
    Bound<Image> _trunkImg{this, "_trunkImg"};
    BoundList<Image> _lootImg{this, "_lootImg"};
    std::vector<SpritePtr> _equipLoot, _armorLoot, _weaponLoot, _goldLoot, _diaLoot, _craftLoot;
};
