#pragma once

#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/settings/Messages.h"

using SettingCallback = Callback<eGameSettingOptionID, int>;

// The widget of one option: a plain button, an on/off switch or a drop-down.
class GameSettingBtn final : public Component {
public:
    eGameSettingOptionID Type() const { return _type; }

    void Init(SettingCallback onAction);
    void Enter(int value);
    void Release() { _onActionEvent = nullptr; }

private:
    void Configure(Fields& fields) override;
    void OnClick();
    void Report(int value);
    void ButtonSetting();

    eGameSettingOptionID _type = eGameSettingOptionID::BGM;
    MaybeBound<Button> _mainBtn{this};
    MaybeBound<Dropdown> _mainDp{this};
    MaybeBound<Node> _checkImgTr{this, "_checkImgTr"};
    MaybeBound<Text> _onTxt{this, "_onTxt"};
    MaybeBound<Text> _offTxt{this, "_offTxt"};
    float _switchWidth = 0;
    bool _isToggleBtn = false;
    int _currValue = -1;
    SettingCallback _onActionEvent;
};

// An option with a toggle for each of its values, counted from 0 in the template's order.
class GameSettingChoice : public Component {
public:
    void Init(const SettingCallback& onChosen);
    void Enter(int value);
    void Release();

protected:
    explicit GameSettingChoice(eGameSettingOptionID option) : _option(option) {}

private:
    eGameSettingOptionID _option;
    BoundList<Toggle> _toggles{this};
};

// 30, 45 or 60 frames a second.
class GameSettingResolution final : public GameSettingChoice {
public:
    GameSettingResolution() : GameSettingChoice(eGameSettingOptionID::Resolution) {}
};

// Skills by gesture or by button.
class GameSettingSkillUseMode final : public GameSettingChoice {
public:
    GameSettingSkillUseMode() : GameSettingChoice(eGameSettingOptionID::SkillUseMode) {}
};
