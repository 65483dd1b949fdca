/*
 * Shows HP as a fill and a number, with art picked by grade. Init sets the look and a full bar;
 * SetHp then changes only fill and number.
 */
#include "match/displays/HpBar.h"

#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(HpBar);

void HpBar::Configure(Fields& fields)
{
    _arrFrameSpr = fields.Require<std::vector<SpritePtr>>("frames");
    _arrBgSpr = fields.Require<std::vector<SpritePtr>>("backgrounds");
}

void HpBar::Init(int grade, int hp, bool isMine, bool isTeam)
{
    // The grade comes from a peer.
    grade = std::clamp(grade, 0, static_cast<int>(_arrFrameSpr.size()));
    _frameImg->SetActive(grade > 0);
    if (grade > 0)
        _frameImg->SetSprite(_arrFrameSpr.at(grade - 1));
    // Grade 0 has a background but no frame, so backgrounds need one entry more than frames: with
    // 3 frames, grade 3 takes frame 2 and background 3.
    _bgImg->SetSprite(_arrBgSpr.at(grade));

    _handlerImg->SetColor(isMine ? Colors::Green : isTeam ? Colors::Blue : Colors::Red);
    _handlerImg->SetFillAmount(1);
    _hpTxt->SetText(std::to_string(hp));
}

void HpBar::SetHp(int currHp, int originHp)
{
    // Divided as floats, since 30 of 120 would give 0 in integers instead of 0.25.
    _handlerImg->SetFillAmount(static_cast<float>(currHp) / static_cast<float>(originHp));
    _hpTxt->SetText(std::to_string(currHp));
}

Rect HpBar::ScreenArea()
{
    const Rect bar = GetNode().Get<Widget>().ScreenRect();
    return _frameImg->IsActive() ? bar.Around(_frameImg->GetWidget().ScreenRect()) : bar;
}

} // namespace Velk::Mobile
