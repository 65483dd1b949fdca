#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/cutscenes/DirectionView.h"
#include "lobby/cutscenes/Messages.h"

// One thing that springs out of the chest: its picture in the frame of its rank over a glow of the rank's colour, or
// a stack, coins or gems with how many.
class LootPiece final : public WidgetPart {
public:
    void Show(SpritePtr icon, SpritePtr frame, Color glow, int count);
    const Image& Icon() const { return *_iconImg; }

private:
    Bound<Image> _glowImg{this, "_glowImg"};
    Bound<Image> _frameImg{this, "_frameImg"};
    Bound<Image> _iconImg{this, "_iconImg"};
    Bound<Text> _cntTxt{this, "_cntTxt"};
};

// A chest drops, rattles, throws its lid off in a burst of light, and what came out of it springs out in a fan, the
// best pieces in the middle of the first row.
class BoxDirection final : public DirectionView {
public:
    void Init(int itemCode, Action onComplete);
    void ShowContents(const std::vector<Velk::Mobile::BoxDrawData>& draws, int gold, int dia);
    void Enter() override;
    void Exit() override;

private:
    void Configure(Fields& fields) override;
    void Place(LootPiece& piece, int rank, int columns, int row, bool isTwoRows) const;

    Bound<Image> _boxImg{this, "_boxImg"};
    Bound<Image> _lidImg{this, "_lidImg"};
    Bound<Image> _openImg{this, "_openImg"};
    BoundList<LootPiece> _lootPieces{this, "_lootPiece"};
    std::vector<Color> _rankColors; // from the lowest rank up
    Color _plainGlow;
    int _fanRow = 5;
    Vec2 _fanStep{0};
    float _fanBend = 0;
    float _fanTilt = 0;
    float _bestScale = 1;
    float _backScale = 1;
};
