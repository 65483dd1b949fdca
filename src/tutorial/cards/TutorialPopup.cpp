/*
 * Drives the tutorial popup from two messages: one opens a chapter's card, the other opens the
 * guide with a hole over one control. The popup finds the card by its chapter and lets it slide
 * in. A tap slides the card out, and the card itself then sends StartChapterMsg. The guide answers
 * a press with ClickTutorialGuideMsg. When the popup exits, it hides both and, for some chapters,
 * posts ClearChapterMsg for the chapter it last opened.
 */
#include "core/elements/APopup.h"
#include "core/registries/UIManager.h"
#include "data/Util.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tutorial/Messages.h"

#include <algorithm>

// The card that introduces one chapter. It slides in, and out again when it is tapped.
class TutorialView final : public WidgetPart, public PointerListener {
public:
    eTutorialChapter Chapter() const { return _tutorialChapter; }

    // A card may go without its title or its text.
    void SetTitleTxt(std::string_view text)
    {
        // An empty title switches off the ribbon node, not the text itself; the info text below
        // switches itself off.
        _ribbon->SetActive(!text.empty());
        _titleTxt->SetText(text);
    }

    void SetInfoTxt(std::string_view text)
    {
        _infoTxt->SetActive(!text.empty());
        _infoTxt->SetText(text);
    }

    void SetExitTxt(std::string_view text) { _exitTxt->SetText(text); }

    void Enter()
    {
        // Starting from Hide drops a slide or delayed call left from an earlier entry, which could
        // otherwise mark this one complete too early.
        Hide();
        SetActive(true);
        // The text keys count from 1, so the chapter with value 0 reads "tutorial_name_1" and
        // "tutorial_info_1".
        const int number = ToInt(_tutorialChapter) + 1;
        SetTitleTxt(Util::GetLocalizingText(fmt::format("tutorial_name_{}", number)));
        SetInfoTxt(Util::GetLocalizingText(fmt::format("tutorial_info_{}", number)));
        SetExitTxt(Util::GetLocalizingText("tutorial_exit"));

        // Puts the card one canvas width to the left before the slide starts. On a canvas 1920
        // wide it travels from -1920 to 0.
        GetWidget().SetOffset({-UIManager::MainCanvasRect().Size().x, 0});
        // Taps count only after the 0.4 s slide and a further 0.4 s wait, so about 0.8 s after
        // Enter.
        SlideTo(0).OnComplete([this] { CallLater(WaitTime, [this] { _isEnterComplete = true; }); });
    }

    void Hide()
    {
        _isEnterComplete = false;
        // The pending completion may sit in the tween or in the delayed call, depending on how far
        // the entry got, so both are cancelled.
        StopTweens();
        CancelCalls();
        SetActive(false);
    }

private:
    static constexpr float DurationTime = 0.4f;
    static constexpr float WaitTime = 0.4f;

    void Configure(Fields& fields) override
    {
        WidgetPart::Configure(fields);
        fields.Read("tutorialChapter", _tutorialChapter);
    }

    void OnPointerDown(const PointerEvent&) override
    {
        // Reading the flag also clears it. A second tap during the slide out finds false, so it
        // can't start another exit or a second StartChapterMsg.
        if (std::exchange(_isEnterComplete, false))
            Exit();
    }

    void Exit()
    {
        // The card leaves to the right by its own width, having come in from the left.
        SlideTo(GetWidget().Size().x).OnComplete([this] {
            SetActive(false);
            Message::Send(StartChapterMsg{.TutorialChapter = _tutorialChapter});
        });
    }

    Tween SlideTo(float x) { return TweenOffset(*this, GetWidget(), {x, 0}, DurationTime).Ease(eEase::OutQuart); }

    eTutorialChapter _tutorialChapter = eTutorialChapter::StartTutorial;
    bool _isEnterComplete = false;
    Bound<Node> _ribbon{this, "_ribbon"};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Text> _exitTxt{this, "_exitTxt"};
};
VELK_COMPONENT(TutorialView);

// Darkens the screen but for a hole over the one control that the player is to press.
class TutorialGuideView final : public WidgetPart {
public:
    void Enter(Vec2 screenPoint, eTutorialGuidePos guideType)
    {
        _guideType = guideType;
        // Presses on the hole are ignored until the shrinking below has ended.
        _isDirection = true;

        // The backdrop is the hole's child, and stays where it is while the hole moves.
        Widget& hole = _maskBtn->GetWidget();
        hole.MoveToScreenPoint(screenPoint);
        // Must follow the move, since it cancels the hole's new offset: a hole at (300, -200)
        // gives the backdrop (-300, 200), which adds up to zero.
        _backImg->SetOffset(-hole.Offset());
        _backImg->SetSize(UIManager::MainCanvasRect().Size());

        StopTweens();
        // The hole starts at ten times its size and closes on the control within half a second.
        hole.GetNode().SetLocalScale(Vec3(10));
        TweenScale(*this, hole.GetNode(), Vec3(1), 0.5f).Ease(eEase::OutExpo).OnComplete([this] {
            _isDirection = false;
        });
    }

private:
    void OnCreate() override { _maskBtn->Clicked.Add(this, &TutorialGuideView::OnClickMask); }

    void OnClickMask()
    {
        if (_isDirection)
            return;
        SetActive(false);
        Message::Send(ClickTutorialGuideMsg{.TutorialGuide = _guideType});
    }

    Bound<Button> _maskBtn{this, "_maskBtn"};
    Bound<Widget> _backImg{this, "_backImg"};
    eTutorialGuidePos _guideType = eTutorialGuidePos::SkillIcon_Swipe;
    bool _isDirection = false;
};
VELK_COMPONENT(TutorialGuideView);

// Shows a chapter's card, or the guide that points at one control.
class TutorialPopup final : public APopup {
    // Chapters that are cleared by closing the popup. For a chapter not listed here, OnExit sends
    // no ClearChapterMsg.
    static constexpr std::array ClearedByTheirCard{eTutorialChapter::StartTutorial, eTutorialChapter::CheckItem,
                                                   eTutorialChapter::CtrlTutorialEnd, eTutorialChapter::StartGame};

    void AddInitializeMessage() override
    {
        Listen(&TutorialPopup::OnInitTutorialPopup, &TutorialPopup::OnInitTutorialGuide);
    }

    void OnLoadComplete() override
    {
        // If two cards carry the same chapter, the later one takes the entry. Chapters are looked
        // up with at(), so one without a card throws.
        for (TutorialView* card : _cards)
            _tutorialViews[card->Chapter()] = card;
        // Skipping names CtrlTutorialEnd whatever chapter is showing.
        _skipBtn->Clicked.Add(
            this, [] { Message::Send(ClearChapterMsg{.TutorialChapter = eTutorialChapter::CtrlTutorialEnd}); });
    }

    // The map holds plain pointers to cards it doesn't own, so they are dropped on unload.
    void OnUnload() override { _tutorialViews.clear(); }

    void OnExit() override
    {
        _tutorialViews.at(_currChapter)->Hide();
        _tutorialGuideView->SetActive(false);

        // Clearing a chapter opens the next card in this popup, which must have closed by then.
        if (std::ranges::count(ClearedByTheirCard, _currChapter) > 0)
            Engine::Post(
                Guard([chapter = _currChapter] { Message::Send(ClearChapterMsg{.TutorialChapter = chapter}); }));
    }

    void OnInitTutorialPopup(const InitTutorialPopupMsg& msg)
    {
        _infoPanel->SetActive(true);
        SetSkipBtn(msg.IsActiveSkipBtn);
        // OnExit relies on this to know which card to hide and which chapter to clear.
        _currChapter = msg.TutorialChapter;
        _tutorialViews.at(_currChapter)->Enter();

        // Two chapters set their own field of view; the others leave the camera as it is.
        if (_currChapter == eTutorialChapter::UseDoubleTab)
            Message::Send(SetCameraFOVMsg{.Value = 30});
        else if (_currChapter == eTutorialChapter::CtrlTutorialEnd)
            Message::Send(SetCameraFOVMsg{.Value = 21});
    }

    void OnInitTutorialGuide(const InitTutorialGuideMsg& msg)
    {
        _infoPanel->SetActive(false);
        // A press on the mask switches the guide off, so it has to be switched on again for each
        // showing.
        _tutorialGuideView->SetActive(true);
        _tutorialGuideView->Enter(msg.MaskPos, msg.TutorialGuide);
    }

    void SetSkipBtn(bool isActive) { _skipBtn->SetActive(isActive); }

    Bound<Node> _infoPanel{this, "_infoPanel"};
    Bound<Button> _skipBtn{this, "_skipBtn"};
    Bound<TutorialGuideView> _tutorialGuideView{this, "_tutorialGuideView"};
    BoundList<TutorialView> _cards{this};
    std::map<eTutorialChapter, TutorialView*> _tutorialViews;
    eTutorialChapter _currChapter = eTutorialChapter::StartTutorial;
};
VELK_COMPONENT(TutorialPopup);
