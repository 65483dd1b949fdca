#pragma once

#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velk::Mobile {

// A character's HP, coloured by side and framed by grade.
class HpBar final : public Component {
public:
    void Init(int grade, int hp, bool isMine, bool isTeam);
    void SetHp(int currHp, int originHp);
    void SetNumberOpacity(float opacity) { _hpTxt->GetWidget().SetOpacity(opacity); }
    // Where the bar is drawn on the screen, with its frame when it has one.
    Rect ScreenArea();

private:
    void Configure(Fields& fields) override;

    std::vector<SpritePtr> _arrFrameSpr; // from grade 1
    std::vector<SpritePtr> _arrBgSpr;    // from grade 0
    Bound<Image> _frameImg{this, "_frameImg"};
    Bound<Image> _bgImg{this, "_bgImg"};
    Bound<Graphic> _handlerImg{this, "_handlerImg"};
    Bound<Text> _hpTxt{this, "_hpTxt"};
};

} // namespace Velk::Mobile
