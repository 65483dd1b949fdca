/*
 * Implements the option widgets, which turn input into an option and a value for the callback
 * given to Init. Enter puts a stored value on screen, and Release cuts the link to the receiver. A
 * GameSettingBtn remembers its value and flips it on a click, while a GameSettingChoice keeps none
 * and lets its toggles hold the state.
 */
#include "lobby/settings/SettingWidgets.h"

#include "engine/scene/Fields.h"

VELK_COMPONENT(GameSettingBtn);
VELK_COMPONENT(GameSettingResolution);
VELK_COMPONENT(GameSettingSkillUseMode);

namespace {

void ColorLabel(Text& label, bool isChosen)
{
    constexpr Color Chosen{0x0F / 255.f, 0x0F / 255.f, 0x11 / 255.f, 1};
    constexpr Color Passed{0x49 / 255.f, 0x4D / 255.f, 0x5F / 255.f, 1};
    label.SetColor(isChosen ? Chosen : Passed);
}

void ColorLabel(Toggle& toggle) { ColorLabel(*toggle.GetNode().FindInTree<Text>(), toggle.IsOn()); }

} // namespace

void GameSettingBtn::Configure(Fields& fields)
{
    fields.Read("option", _type);
    // What Read returns decides whether this is a switch; if it is not, ButtonSetting leaves the
    // optional labels and mark alone.
    _isToggleBtn = fields.Read("switchWidth", _switchWidth);
}

void GameSettingBtn::Init(SettingCallback onAction)
{
    _onActionEvent = std::move(onAction);
    if (_type == eGameSettingOptionID::Language) {
        if (_mainDp)
            _mainDp->Changed.Add(this, &GameSettingBtn::Report);
    } else if (_mainBtn) {
        _mainBtn->Clicked.Add(this, &GameSettingBtn::OnClick);
    }
}

void GameSettingBtn::Enter(int value)
{
    _currValue = value;
    ButtonSetting();
}

void GameSettingBtn::OnClick()
{
    // Any value but 0 turns to 0, so a widget still at its initial -1 reports 0 on the first
    // click.
    Report(_currValue == 0 ? 1 : 0);
    // That switch only opens the consent popup, whose answer moves it.
    if (_type != eGameSettingOptionID::Advert)
        ButtonSetting();
}

void GameSettingBtn::Report(int value)
{
    _currValue = value;
    CallIfSet(_onActionEvent, _type, value);
}

void GameSettingBtn::ButtonSetting()
{
    if (!_isToggleBtn)
        return;
    const bool isOn = _currValue == 1;
    ColorLabel(*_onTxt, isOn);
    ColorLabel(*_offTxt, !isOn);
    // On puts the mark at 0 and off at half the width: a switchWidth of 80 gives 40.
    _checkImgTr->SetLocalPosition({isOn ? 0 : _switchWidth / 2, 0, 0});
    _checkImgTr->Get<Widget>().SetGreyed(!isOn);
}

void GameSettingChoice::Init(const SettingCallback& onChosen)
{
    for (int value = 0; Toggle * toggle : _toggles) {
        // The index is captured by copy, so each handler keeps its own toggle's value. Going off
        // just recolours the label; going on also reports, so a change of choice is reported once.
        toggle->Changed.Add(this, [this, onChosen, toggle, value](bool isOn) {
            if (isOn)
                onChosen(_option, value);
            ColorLabel(*toggle);
        });
        ++value;
    }
}

void GameSettingChoice::Enter(int value)
{
    // A value outside the list, such as 3 with three toggles, switches none on.
    for (int index = 0; Toggle * toggle : _toggles)
        if (index++ == value)
            toggle->SetOn(true);
    // The labels are coloured here as well, since a toggle whose state stays the same may report
    // no change.
    for (Toggle* toggle : _toggles)
        ColorLabel(*toggle);
}

void GameSettingChoice::Release()
{
    for (Toggle* toggle : _toggles)
        toggle->Changed.Clear();
}
