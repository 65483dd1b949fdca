#include "core/elements/AUI.h"
#include "core/global/FadeImg.h"
#include "core/registries/PopupManager.h"
#include "core/registries/SceneManager.h"
#include "engine/device/Screen.h"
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

    // Before a team match the curtain is the team's card. It drops and lifts whole rather than fading, so that its
    // names are read whole for all its time and nothing of the screens behind shows through them.
    void Drop(bool isFalling)
    {
        const Vec2 above(0, Screen::Height());
        _fadeMainImg->SetOpacity(1);
        if (isFalling)
            _fadeMainImg->SetOffset(above);
        TweenOffset(*this, *_fadeMainImg, isFalling ? Vec2(0) : above, SceneManager::FadeSeconds)
            .Ease(isFalling ? eEase::OutCubic : eEase::InQuad)
            .OnComplete([this, isFalling] {
                ShowCurtain(isFalling);
                if (!isFalling) {
                    _fadeMainImg->SetOpacity(0);
                    _fadeMainImg->SetOffset(Vec2(0));
                }
                _isFading = false;
            });
    }

    Bound<Node> _startImg{this, "_startImg"};
    Bound<Widget> _fadeMainImg{this, "_fadeMainImg"};
    Bound<FadeImg> _fadeImg{this};
    std::queue<Action> _fadeEventQueue;
    bool _isFading = false;
};
VELK_COMPONENT(GlobalUI);
