#include "core/elements/AUI.h"
#include "core/global/FadeImg.h"
#include "core/registries/PopupManager.h"
#include "core/registries/SceneManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiTweens.h"

#include <queue>

// The start picture, and the curtain between scenes. Its falls and rises run one after another, as they were asked for.
class GlobalUI final : public AUI {
    void AddMessage() override { Listen(&GlobalUI::OnDisableStartImg, &GlobalUI::OnFadeInOut); }

    void OnEnter() override
    {
        ShowCurtain(false);
        StartRoutine(RunFades());
    }

    void OnExit() override
    {
        StopRoutines();
        StopTweens();
        _fadeMainImg->SetOpacity(0);
        _fadeMainImg->SetOffset(Vec2(0));
        ShowCurtain(false);
        _isFading = false;
    }

    // The notices that a screen opens behind the curtain wait until it has gone, and are then seen whole.
    void ShowCurtain(bool isShown)
    {
        _fadeMainImg->GetNode().SetActive(isShown);
        PopupManager::HoldNotices(isShown);
    }

    void OnDisableStartImg(const DisableStartImgMsg&) { _startImg->SetActive(false); }

    void OnFadeInOut(const FadeInOutMsg& msg)
    {
        _fadeEventQueue.emplace([this, isFalling = msg.IsFadeIn] { Fade(isFalling); });
        if (!msg.IsFadeIn)
            return;
        if (msg.IsDefault)
            _fadeImg->EnterDefault();
        else
            _fadeImg->EnterTeamMode();
    }

    Routine RunFades()
    {
        for (;;) {
            co_await WaitUntil([this] { return !_fadeEventQueue.empty() && !_isFading; });
            _isFading = true;
            _fadeEventQueue.front()();
            _fadeEventQueue.pop();
        }
    }

    void Fade(bool isFalling)
    {
        if (isFalling)
            ShowCurtain(true);
        if (_fadeImg->IsTeamMode())
            return Drop(isFalling);
        const auto setOpacity = [this](float opacity) { _fadeMainImg->SetOpacity(opacity); };
        TweenValue(*this, _fadeMainImg->Opacity(), isFalling ? 1.0f : 0.0f, SceneManager::FadeSeconds, setOpacity)
            .OnComplete([this, isFalling] {
                ShowCurtain(isFalling);
                _isFading = false;
            });
    }

    // Before a team match the curtain is the team's card, to be read rather than watched. It drops whole and opaque
    // early in the fall and leaves late in the rise, so that it stands still for most of its time; a fall over a card
    // already down leaves it where it is.
    void Drop(bool isFalling)
    {
        const Vec2 above(0, _fadeMainImg->Height());
        if (isFalling && _fadeMainImg->Opacity() < 1)
            _fadeMainImg->SetOffset(above);
        _fadeMainImg->SetOpacity(1);
        const Tween move = TweenOffset(*this, *_fadeMainImg, isFalling ? Vec2(0) : above, CardMoveSeconds)
                               .Ease(isFalling ? eEase::OutCubic : eEase::InCubic);
        const float still = SceneManager::FadeSeconds - CardMoveSeconds;
        (isFalling ? Sequence(*this).Then(move).Wait(still) : Sequence(*this).Wait(still).Then(move))
            .Call([this, isFalling] {
                ShowCurtain(isFalling);
                if (!isFalling) {
                    _fadeMainImg->SetOpacity(0);
                    _fadeMainImg->SetOffset(Vec2(0));
                }
                _isFading = false;
            });
    }

    static constexpr float CardMoveSeconds = 0.15f;

    Bound<Node> _startImg{this, "_startImg"};
    Bound<Widget> _fadeMainImg{this, "_fadeMainImg"};
    Bound<FadeImg> _fadeImg{this};
    std::queue<Action> _fadeEventQueue;
    bool _isFading = false;
};
VELK_COMPONENT(GlobalUI);
