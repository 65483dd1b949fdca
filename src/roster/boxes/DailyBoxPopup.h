#pragma once

#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Pictures a daily box. No scene lists it, and its buttons have no actions.
class DailyBoxPopup final : public APopup {
public:
    void SetDailyBoxImg(SpritePtr sprite) { _dailyBoxImg->SetSprite(std::move(sprite)); }

private:
    Bound<Image> _dailyBoxImg{this, "_dailyBoxImg"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _freeRewardBtn{this, "_freeRewardBtn"};
};
