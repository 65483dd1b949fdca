#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An icon with an amount: a reward, or a cost that turns green or red.
class ItemViewer final : public WidgetPart {
public:
    static constexpr const char* Path = "2D/Cells/ItemViewer";

    // What stands in for an item code where the thing is no item.
    static constexpr int GoldCode = 1;
    static constexpr int DiamondCode = 2;
    static constexpr int TrophyCode = 3;
    static constexpr int ExpCode = 4;

    // With isCheck it shows, and answers, whether the player has that many; without, the answer is yes.
    bool Init(int itemCode, int count, bool isCheck = false);
    void SetCount(int count);
    static bool IsEnough(int itemCode, int count);

    // Shows the viewer and pops it in over a second.
    Routine DirectionEnter();

private:
    void Configure(Fields& fields) override;

    Bound<Image> _mainImg{this, "_mainImg"};
    Bound<Text> _countTxt{this, "_countTxt"};
    Curve _animCurve{1.0f};
};
