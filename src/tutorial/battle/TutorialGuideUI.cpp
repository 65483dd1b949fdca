/*
 * Shows the caption of a chapter and the guides that demonstrate its task. Start and clear
 * messages both end in ShowGuide, which switches the nodes of one guide, so a guide is cleared
 * with the value it was started with. The attack guide also runs a routine that keeps a mark over
 * the target set by SetAttackTargetMsg.
 */
#include "core/elements/AUI.h"
#include "data/Util.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "tutorial/Messages.h"

// Shows what to do: the chapter's caption, a stick or a gesture to copy, and a mark over the opponent.
class TutorialGuideUI final : public AUI {
public:
    void SetTitleTxt(std::string_view text) { _titleTxt->SetText(text); }
    void SetInfoTxt(std::string_view text) { _infoTxt->SetText(text); }

private:
    void AddMessage() override
    {
        Listen(&TutorialGuideUI::OnStartGuideAnim, &TutorialGuideUI::OnClearGuideAnim,
               &TutorialGuideUI::OnSetAttackTarget, &TutorialGuideUI::OnStartChapter);
    }

    void OnExit() override { _targetGuideRoutine.Stop(); }

    void OnStartGuideAnim(const StartGuideAnimMsg& msg)
    {
        ShowGuide(msg.StartGuideAnim, true);
        // ShowGuide has to run first, as it switches the underline on for the two gestures. Moves
        // and attacks come without a position.
        if (_skillUnderline->GetNode().IsActive())
            _skillUnderline->MoveToScreenPoint(msg.Pos);
    }

    void OnClearGuideAnim(const ClearGuideAnimMsg& msg) { ShowGuide(msg.ClearGuideAnim, false); }
    void OnSetAttackTarget(const SetAttackTargetMsg& msg) { _target = msg.Target; }

    void OnStartChapter(const StartChapterMsg& msg)
    {
        // Chapters count from 0 but captions from 1: Attack (4) looks up tutorial_name_5 and its
        // title ends in 05.
        const int number = ToInt(msg.TutorialChapter) + 1;
        const std::string lesson = Util::GetLocalizingText(fmt::format("tutorial_name_{}", number));
        SetTitleTxt(Format("{0}{1:00}", Util::GetLocalizingText("tutorial"), number));
        SetInfoTxt(lesson);
        _infoObj->SetActive(!lesson.empty());
    }

    void ShowGuide(eTutorialGuideAnim guide, bool isShown)
    {
        using enum eTutorialGuideAnim;
        switch (guide) {
        case MoveRight:
        case MoveUp:
        case MoveLeft:
        case MoveDown:
            _joystickPad->SetActive(isShown);
            // The list needs its nodes in the order of the enumeration: right, up, left, down.
            _joystickDir[ToInt(guide)]->SetActive(isShown);
            break;
        case Attack:
            // Stopping first keeps a repeated start from leaving two routines that move the same
            // mark.
            _targetGuideRoutine.Stop();
            _targetGuide->GetNode().SetActive(isShown);
            if (isShown)
                _targetGuideRoutine = StartRoutine(FollowTarget());
            break;
        case Swipe:
        case DoubleTab:
            (guide == Swipe ? _swipeAnim : _doubleTabAnim)->SetActive(isShown);
            _skillUnderline->GetNode().SetActive(isShown);
            break;
        }
    }

    Routine FollowTarget()
    {
        while (_target) {
            // Aims one step along the up axis above the target's position. If there is no screen
            // point, the mark stays where it was for that frame.
            if (const std::optional<Vec2> point = Camera::Main()->WorldToScreen(_target->Position() + Axis::Up))
                _targetGuide->MoveToScreenPoint(*point);
            co_await NextFrame();
        }
    }

    Bound<Node> _infoObj{this, "_infoObj"};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Node> _swipeAnim{this, "_swipeAnim"};
    Bound<Node> _doubleTabAnim{this, "_doubleTabAnim"};
    Bound<Node> _joystickPad{this, "_joystickPad"};
    BoundList<Node> _joystickDir{this, "_joystickDir"};
    Bound<Widget> _skillUnderline{this, "_skillUnderline"};
    Bound<Widget> _targetGuide{this, "_targetGuide"};
    Ref<Node> _target;
    TaskHandle _targetGuideRoutine;
};

VELK_COMPONENT(TutorialGuideUI);
