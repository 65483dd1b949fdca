/*
 * Shows the hero's two skills with their icons and cool-downs, and turns taps on the optional
 * buttons into skill messages. The admin reads the player's control preference on Load and from
 * then on passes each call to the widgets in use: the displays, plus the buttons if preferred.
 * Each widget runs its own countdown as a routine around one shared timer, which a recovery can
 * shorten from outside while the routine sleeps between frames.
 */
#include "match/screens/SkillUIAdmin.h"

#include "combat/Messages.h"
#include "core/Message.h"
#include "core/atlas/AtlasManager.h"
#include "data/Models.h"
#include "data/characters/SkillDataModel.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(SkillUIButton);
VELK_COMPONENT(SkillUIAdmin);

namespace {

// An effect plays whenever its node is shown.
void Replay(Node& effect)
{
    // Switching off first matters when the effect is still active from the last time, as
    // activating an active node would change nothing.
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

void SkillUIButton::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("buttonID", _buttonID);
    fields.Read("isInteraction", _isInteraction);
}

void SkillUIButton::Load()
{
    SetSkillImage();
    SetButton();
    SetAmount(0);
    _cooldownTxt->SetActive(false);
}

void SkillUIButton::Unload()
{
    _skillImg->SetSprite(nullptr);
    // Load adds a click handler each time, so without this a second Load would send every skill
    // message twice.
    _mainBtn->Clicked.Clear();
}

void SkillUIButton::SetSkillImage()
{
    const CharacterInfoData& hero = Models::CurrentHero();
    // Any other button id gives code 0; an empty icon name clears the picture instead of asking
    // the atlas.
    const int code = _buttonID == eNetworkButtonID::Swipe       ? hero.SwipeSkillCode
                     : _buttonID == eNetworkButtonID::DoubleTab ? hero.DoubletabSkillCode
                                                                : 0;
    const std::string icon = DataModelManager::Require<SkillDataModel>().CodeToIconName(code);
    _skillImg->SetSprite(icon.empty() ? nullptr : AtlasManager::GetSprite(eAtlasID::UIs, icon));
}

void SkillUIButton::SetButton()
{
    _mainBtn->SetInteractable(_isInteraction);
    // A gesture may begin on a mere display.
    GetWidget().SetBlocks(_isInteraction);
    if (_isInteraction && _buttonID == eNetworkButtonID::Swipe)
        _mainBtn->Clicked.Add(this, [] { Message::Send(ClickSwipeMsg{}); });
    else if (_isInteraction && _buttonID == eNetworkButtonID::DoubleTab)
        _mainBtn->Clicked.Add(this, [] { Message::Send(ClickDoubleTabMsg{}); });
}

void SkillUIButton::SetAmount(float amount)
{
    for (Graphic* sweep : _amounts)
        sweep->SetFillAmount(amount);
}

void SkillUIButton::EnterSkillColldown(float seconds, bool isRecovery)
{
    if (isRecovery) {
        // Only the time left shrinks, not the full length: with 6 of 10 seconds left, a recovery
        // of 2 leaves 4 and the sweep drops to 0.4. With no countdown running this has no lasting
        // effect, since the next one sets the timer anew.
        _timer -= seconds;
        Replay(*_cooldownFx);
        return;
    }
    Replay(*_useFx);
    // The skill can be ready a frame before the last countdown has ended, and two would share the timer.
    StopRoutines();
    StartRoutine(CountDown(seconds));
}

Routine SkillUIButton::CountDown(float end)
{
    _cooldownTxt->SetActive(true);
    for (_timer = end; _timer >= 0;) {
        _timer -= Engine::DeltaTime();
        // A length of 0 still passes through the loop once, so the division needs this guard.
        SetAmount(end > 0 ? _timer / end : 0);
        // Rounds up to whole seconds: 2.4 left reads 3, and 0.4 left reads 1.
        _cooldownTxt->SetText(fmt::format("{}", static_cast<int>(std::floor(_timer)) + 1));
        co_await NextFrame();
    }
    SetAmount(0);
    _cooldownTxt->SetActive(false);
    Replay(*_cooldownEndFx);
}

void SkillUIAdmin::Load()
{
    constexpr int ButtonMode = 1;
    _isUseBtn = Preferences::GetInt(Constants::PREFS_SKILL_USE_MODE, 0) == ButtonMode;
    _doubletabBtn->SetActive(_isUseBtn);
    _swipeBtn->SetActive(_isUseBtn);
    ForEachInUse(&SkillUIButton::Load);
}

void SkillUIAdmin::Unload() { ForEachInUse(&SkillUIButton::Unload); }

void SkillUIAdmin::Exit() { ForEachInUse(&SkillUIButton::Exit); }

void SkillUIAdmin::EnterSkillCooldown(eNetworkButtonID buttonID, float seconds, bool isRecovery)
{
    for (SkillUIButton* skill : InUse(buttonID))
        skill->EnterSkillColldown(seconds, isRecovery);
}

std::vector<SkillUIButton*> SkillUIAdmin::InUse(eNetworkButtonID buttonID) const
{
    // Ids other than the two skills yield an empty list, so a cool-down for them is ignored.
    if (buttonID != eNetworkButtonID::Swipe && buttonID != eNetworkButtonID::DoubleTab)
        return {};
    const bool isSwipe = buttonID == eNetworkButtonID::Swipe;
    std::vector<SkillUIButton*> skills{isSwipe ? _swipeDisplay.Get() : _doubletabDisplay.Get()};
    // The buttons count only in button mode. The flag changes in Load alone, so Unload and Exit
    // reach the same widgets that Load set up.
    if (_isUseBtn)
        skills.push_back(isSwipe ? _swipeBtn.Get() : _doubletabBtn.Get());
    return skills;
}

void SkillUIAdmin::ForEachInUse(void (SkillUIButton::*step)()) const
{
    for (eNetworkButtonID buttonID : {eNetworkButtonID::DoubleTab, eNetworkButtonID::Swipe})
        for (SkillUIButton* skill : InUse(buttonID))
            (skill->*step)();
}

} // namespace Velk::Mobile
