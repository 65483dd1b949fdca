#pragma once

#include "engine/ui/Image.h"
#include "lobby/cutscenes/DirectionView.h"

// A chest drops, rattles and bursts open.
class BoxDirection final : public DirectionView {
public:
    void Init(int itemCode, Action onComplete);
    void Enter() override;
    void Exit() override;

private:
    Bound<Image> _boxImg{this, "_boxImg"};
};
