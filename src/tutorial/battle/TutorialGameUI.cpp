/*
 * Shows the tutorial's battle screen and reveals its controls as the chapters advance.
 * InitTutorialGameUIMsg sets the chapter, hero and level before the screen is entered; later
 * UpdateTutorialChapterMsg moves the chapter on, and OnUpdateChapterUI switches the controls to
 * match. A potion tap travels as ClickPotionMsg, takes one from the count and starts the cool-down
 * through PotionCooldownMsg. Skill cool-downs are passed to the TutorialSkillDisplay of the button
 * concerned.
 */
#include "combat/Messages.h"
#include "core/elements/AUI.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/SkillDataModel.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "match/screens/BattleAlerts.h"
#include "match/screens/KillLog.h"
#include "match/screens/Pictures.h"
#include "tutorial/GuidePosition.h"

// A skill's icon and its cool-down. It only shows; the character keeps the time that counts.
class TutorialSkillDisplay final : public WidgetPart {
public:
    void Reset(int skillCode)
    {
        // A countdown still running would go on writing the fill and the cover that are cleared
        // below.
        StopRoutines();
        _skillImg->SetSprite(Pictures::Named(DataModelManager::Require<SkillDataModel>().CodeToIconName(skillCode)));
        _coolImg->SetFillAmount(0);
        _disableImg->SetActive(false);
    }

    // With isRecovery set, seconds is an amount to take off the running cool-down, not a new
    // length: with 3 seconds left, a recovery of 1 leaves 2. CountDown notices on its next frame,
    // because both work on _timer.
    void EnterCooldown(float seconds, bool isRecovery)
    {
        if (isRecovery) {
            _timer -= seconds;
            return;
        }
        // Two countdowns at once would both subtract from _timer and run it down at double speed.
        StopRoutines();
        StartRoutine(CountDown(seconds));
    }

private:
    Routine CountDown(float seconds)
    {
        _disableImg->SetActive(true);
        // The fill is the share of time left: 1.5 of 6 seconds gives 0.25. The loop ends once
        // _timer is below zero, whether through passing frames or a recovery, and the last fill
        // drawn may be above zero, so it is cleared afterwards.
        for (_timer = seconds; _timer >= 0; _timer -= Engine::DeltaTime()) {
            _coolImg->SetFillAmount(_timer / seconds);
            co_await NextFrame();
        }
        _coolImg->SetFillAmount(0);
        _disableImg->SetActive(false);
    }

    Bound<Image> _skillImg{this, "_skillImg"};
    Bound<Graphic> _coolImg{this, "_coolImg"};
    Bound<Node> _disableImg{this, "_disableImg"};
    float _timer = 0;
};

// The tutorial's battle screen, which brings in a match's controls one lesson at a time. It keeps the potions.
class TutorialGameUI final : public AUI {
    using enum eTutorialChapter;

    void AddInitializeMessage() override
    {
        // These two are registered apart from AddMessage because TutorialScene sends
        // InitTutorialGameUIMsg before it enters this screen.
        Listen(&TutorialGameUI::OnInitTutorialGameUI, &TutorialGameUI::OnSetActiveSkipBtn);
    }

    void OnLoadComplete() override
    {
        // The tap goes out as a message because TutorialScene sends the same one for a tap on the
        // guide's mask; both end in OnClickPotionBtn.
        _potionBtn->Clicked.Add(this, [] { Message::Send(ClickPotionMsg{}); });
        // Names CtrlTutorialEnd whatever the current chapter is, which TutorialScene takes as the
        // wish to end the whole tutorial.
        _skipBtn->Clicked.Add(this, [] { Message::Send(ClearChapterMsg{.TutorialChapter = CtrlTutorialEnd}); });
    }

    void AddMessage() override
    {
        Listen(&TutorialGameUI::OnSetActivePlayerCount, &TutorialGameUI::OnSkillCooldownEnter,
               &TutorialGameUI::OnShowKillLog, &TutorialGameUI::OnShowDamageEffect, &TutorialGameUI::OnClickPotionBtn,
               &TutorialGameUI::OnPotionCooldown, &TutorialGameUI::OnSetBoxText, &TutorialGameUI::OnEndingEffectRequest,
               &TutorialGameUI::OnUpdateTutorialChapter, &TutorialGameUI::OnRequestTutorialGuidePos,
               &TutorialGameUI::OnUpdateMapCenterPos, &TutorialGameUI::OnUpdateHitPlayerPos);
    }

    void OnEnter() override
    {
        // Hero and level come from InitTutorialGameUIMsg, which therefore has to arrive before the
        // screen is entered.
        _charTypeImg->SetSprite(Pictures::Hero(_currCharacterID));
        _charInfoTxt->SetText(fmt::format("{} Lv {}", _currCharacterID, _currLevel));
        _killLog->HideAll();
        // The codes here must equal AtkBuffCode and DodgeCode in TutorialScene, or the icons would
        // show other skills than the character has.
        _doubletabObj->Reset(1002);
        _swipeObj->Reset(2000);
        _potionCooltimeImg->SetFillAmount(0);
        _potionCountTxt->SetText(std::to_string(_potionCnt));
        // OnExit can stop a flash before its completion clears this flag; left at true, it would
        // block every later flash.
        _isDamageEffect = false;
        _damageEffectImg->SetOpacity(0);
        _aliveCountText->SetText("");
        _endingEffectImg->SetAlpha(0);
        _endingEffectImg->SetActive(false);
        for (Text* counter : {_goldBoxTxt.Get(), _diaBoxTxt.Get(), _normalBoxTxt.Get(), _highclassBoxTxt.Get()})
            counter->SetText("0");
    }

    void OnExit() override
    {
        StopTweens();
        _killLog->HideAll();
    }

    void OnInitTutorialGameUI(const InitTutorialGameUIMsg& msg)
    {
        _currChapter = msg.TutorialChapter;
        _currCharacterID = msg.CurrCharacterID;
        _currLevel = msg.Level;
        // TutorialScene hides the button again while a card is open, through
        // SetActiveSkipBtnInGameUIMsg.
        SetSkipBtn(_currChapter < StartGame);
        OnUpdateChapterUI(_currChapter);
    }

    void OnSetActiveSkipBtn(const SetActiveSkipBtnInGameUIMsg& msg) { SetSkipBtn(msg.IsActive); }
    void SetSkipBtn(bool isActive) { _skipBtn->SetActive(isActive); }

    void OnUpdateTutorialChapter(const UpdateTutorialChapterMsg& msg)
    {
        // The message names the chapter that was cleared, so GetBox moves the screen on to
        // CheckItem. When the tutorial is skipped during Attack, CtrlTutorialEnd does not match
        // and the controls stay as they are.
        if (msg.TutorialChapter == _currChapter)
            _currChapter = ChapterAfter(_currChapter);
        OnUpdateChapterUI(_currChapter);
    }

    void OnUpdateChapterUI(eTutorialChapter chapter)
    {
        // Each control has the chapter from which it is shown and stays on in later ones. At
        // UsePotion (6) the rewards, mini-map, swipe and potion are visible, while the double tap
        // (7) and the survivors (14) are still hidden.
        _rewardObj->SetActive(chapter >= GetBox);
        _miniMapObj->SetActive(chapter >= GetBox);
        _swipeObj->SetActive(chapter >= UseSwipe);
        _potionBtn->SetActive(chapter >= UsePotion);
        _doubletabObj->SetActive(chapter >= UseDoubleTab);
        _survivorObj->SetActive(chapter >= StartGame);
    }

    void OnClickPotionBtn(const ClickPotionMsg&)
    {
        // The count is lowered before it is sent, so the first of 5 potions sends 4. At zero
        // nothing is sent and no cool-down begins.
        if (_potionCnt > 0)
            Message::Send(PotionCooldownMsg{.Cooldown = 2, .PotionCnt = --_potionCnt});
    }

    void OnPotionCooldown(const PotionCooldownMsg& msg)
    {
        _potionBtn->SetInteractable(false);
        _potionCooltimeImg->SetFillAmount(1);
        _potionCountTxt->SetText(std::to_string(msg.PotionCnt));
        // The message is captured by value, because the tween ends after the reference is gone.
        // The button comes back only if potions remain. In the potion lesson the chapter is
        // cleared here and not at the tap, so that the next card waits for the cool-down to
        // finish.
        TweenFill(*this, *_potionCooltimeImg, 0, msg.Cooldown).Ease(eEase::Linear).OnComplete([this, msg] {
            _potionBtn->SetInteractable(msg.PotionCnt > 0);
            if (_currChapter == UsePotion)
                Message::Send(ClearChapterMsg{.TutorialChapter = UsePotion});
        });
    }

    void OnSkillCooldownEnter(const SkillCooldownEnterMsg& msg)
    {
        if (msg.ButtonID == eNetworkButtonID::Swipe)
            _swipeObj->EnterCooldown(msg.Cooldown, msg.IsRecovery);
        else if (msg.ButtonID == eNetworkButtonID::DoubleTab)
            _doubletabObj->EnterCooldown(msg.Cooldown, msg.IsRecovery);
    }

    void OnShowDamageEffect(const ShowDamageEffectMsg&)
    {
        // The exchange sets the flag and returns its old value, so hits during a flash do not
        // start a second tween on the same image. The two yoyo loops lead up to 0.7 and back to 0.
        if (!std::exchange(_isDamageEffect, true))
            TweenOpacity(*this, *_damageEffectImg, 0.7f, 0.2f).Loops(2, eLoop::Yoyo).OnComplete([this] {
                _isDamageEffect = false;
            });
    }

    void OnRequestTutorialGuidePos(const RequestTutorialGuidePosMsg& msg)
    {
        // Answers for the widgets that this screen owns; a request for another one gets no reply
        // from here.
        switch (msg.TutorialGuide) {
        case eTutorialGuidePos::SkillIcon_Swipe: return SendGuidePosition(msg.TutorialGuide, *_swipeObj);
        case eTutorialGuidePos::SkillIcon_DoubleTab: return SendGuidePosition(msg.TutorialGuide, *_doubletabObj);
        case eTutorialGuidePos::UsePotionBtn: return SendGuidePosition(msg.TutorialGuide, *_potionBtn);
        default: return;
        }
    }

    void OnEndingEffectRequest(const EndingEffectRequestMsg&)
    {
        _endingEffectImg->SetActive(true);
        // The completion message is held back until the three-second fade is over, so the effect
        // is seen in full before anything that waits for the message goes on.
        TweenAlpha(*this, *_endingEffectImg, 0.5f, 3).OnComplete([] { Message::Send(EndingEffectCompleteMsg{}); });
    }

    void OnSetActivePlayerCount(const SetActivePlayerCountMsg& msg)
    {
        _aliveCountText->SetText(fmt::format("{} / ", msg.ActivePlayerCount));
    }

    void OnShowKillLog(const ShowKillLogMsg& msg)
    {
        // The message is const, so the attacker is rewritten in a copy. The zone has no character
        // of its own, and the victim's id fills that field.
        ShowKillLogMsg row = msg;
        if (msg.IsMagnetic) { // The lessons name the zone as the attacker.
            row.IsMagnetic = false;
            row.AttackerName = Util::GetLocalizingText("tutorial_zone");
            row.AttackerCharacterID = msg.VictimCharacterID;
        }
        _killLog->Add(row);
    }

    void OnSetBoxText(const SetBoxTextMsg&) {}
    void OnUpdateMapCenterPos(const UpdateMapCenterPosMsg& msg) { _alerts->OnUpdateMapCenterPos(msg); }
    void OnUpdateHitPlayerPos(const UpdateHitPlayerPosMsg& msg) { _alerts->OnUpdateHitPlayerPos(msg); }

    Bound<Button> _skipBtn{this, "_skipBtn"};
    Bound<Image> _charTypeImg{this, "_charTypeImg"};
    Bound<Text> _charInfoTxt{this, "_charInfoTxt"};
    Bound<Node> _survivorObj{this, "_survivorObj"};
    Bound<Text> _aliveCountText{this, "_aliveCountText"};
    Bound<Node> _miniMapObj{this, "_miniMapObj"};
    Bound<Node> _rewardObj{this, "_rewardObj"};
    Bound<Text> _goldBoxTxt{this, "_goldBoxTxt"};
    Bound<Text> _diaBoxTxt{this, "_diaBoxTxt"};
    Bound<Text> _normalBoxTxt{this, "_normalBoxTxt"};
    Bound<Text> _highclassBoxTxt{this, "_highclassBoxTxt"};
    Bound<Button> _potionBtn{this, "_potionBtn"};
    Bound<Graphic> _potionCooltimeImg{this, "_potionCooltimeImg"};
    Bound<Text> _potionCountTxt{this, "_potionCountTxt"};
    Bound<TutorialSkillDisplay> _swipeObj{this, "_swipeObj"};
    Bound<TutorialSkillDisplay> _doubletabObj{this, "_doubletabObj"};
    Bound<KillLogList> _killLog{this};
    Bound<BattleAlerts> _alerts{this};
    Bound<Widget> _damageEffectImg{this, "_damageEffectImg"};
    Bound<Graphic> _endingEffectImg{this, "_endingEffectImg"};

    eTutorialChapter _currChapter = StartTutorial;
    eCharacterID _currCharacterID = eCharacterID::Ariel;
    int _currLevel = 1;
    // Lowered by OnClickPotionBtn; the button's label follows through the count in
    // PotionCooldownMsg.
    int _potionCnt = 5;
    bool _isDamageEffect = false;
};

VELK_COMPONENT(TutorialSkillDisplay);
VELK_COMPONENT(TutorialGameUI);
