#pragma once

#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velk::Mobile {

// One of the hero's two skills on a battle screen: its icon, its cool-down and, if the template says so, its button.
class SkillUIButton final : public WidgetPart {
public:
    void Load();
    void Unload();
    void Exit() { StopRoutines(); }
    // A recovery shortens the running cool-down by that many seconds.
    void EnterSkillColldown(float seconds, bool isRecovery);

private:
    void Configure(Fields& fields) override;

    void SetSkillImage();
    void SetButton();
    void SetAmount(float amount);
    Routine CountDown(float end);

    eNetworkButtonID _buttonID = eNetworkButtonID::None;
    bool _isInteraction = false;
    Bound<Button> _mainBtn{this};
    Bound<Image> _skillImg{this, "_skillImg"};
    BoundList<Graphic> _amounts{this, "_amounts"};
    Bound<Text> _cooldownTxt{this, "_cooldownTxt"};
    Bound<Node> _useFx{this, "_useFx"};
    Bound<Node> _cooldownFx{this, "_cooldownFx"};
    Bound<Node> _cooldownEndFx{this, "_cooldownEndFx"};
    float _timer = 0;
};

// The skill area of a battle screen: two displays, and two buttons for a player who prefers them to gestures.
class SkillUIAdmin final : public Component {
public:
    void Load();
    void Unload();
    void Exit();
    void EnterSkillCooldown(eNetworkButtonID buttonID, float seconds, bool isRecovery);

private:
    std::vector<SkillUIButton*> InUse(eNetworkButtonID buttonID) const;
    void ForEachInUse(void (SkillUIButton::*step)()) const;

    Bound<SkillUIButton> _doubletabDisplay{this, "_doubletabDisplay"};
    Bound<SkillUIButton> _swipeDisplay{this, "_swipeDisplay"};
    Bound<SkillUIButton> _doubletabBtn{this, "_doubletabBtn"};
    Bound<SkillUIButton> _swipeBtn{this, "_swipeBtn"};
    bool _isUseBtn = false;
};

} // namespace Velk::Mobile
