/*
 * Shows the start-up screen: a text with moving dots for the current step and a gauge for the
 * progress. TitleUI tells the scene that it is ready by sending TitleDirectorCompleteMsg on entry;
 * from then on, messages set the text and the gauge, and a routine redraws the text every frame.
 * IntroUI stands apart and just fades in a logo, raising a flag when that is done.
 */
#include "backend/Messages.h"
#include "core/elements/AUI.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

// Fades the logo in when it is created.
class IntroUI final : public Component {
public:
    bool IsLogoDirectorComplete() const { return _isLogoDirectorComplete; }

private:
    void OnCreate() override
    {
        TweenAlpha(*this, *_logoImg, 1, FadeSeconds).OnComplete([this] { _isLogoDirectorComplete = true; });
    }

    static constexpr float FadeSeconds = 1;

    Bound<Image> _logoImg{this, "_logoImg"};
    bool _isLogoDirectorComplete = false;
};
VELK_COMPONENT(IntroUI);

// Shows which step of the start-up is running, and how far along it is.
class TitleUI final : public AUI {
    void OnLoadStart() override
    {
        ResetGauge();
        SetLoadComplete();
    }

    void AddMessage() override
    {
        Listen(&TitleUI::OnSetProcessTxt, &TitleUI::OnAbleLoadingGauge, &TitleUI::OnSetLoadingGauge);
    }

    void OnEnter() override
    {
        Message::Send(TitleDirectorCompleteMsg{});
        // This routine has no end of its own; OnExit stops it.
        StartRoutine(ShowProcessTxt());
    }

    void OnExit() override
    {
        ResetGauge();
        StopRoutines();
    }

    void OnSetProcessTxt(const SetProcessTxtMsg& msg) { _processStr = msg.Txt; }
    void OnAbleLoadingGauge(const AbleLoadingGaugeMsg&) { _gaugeGO->SetActive(true); }
    void OnSetLoadingGauge(const SetLoadingGaugeMsg& msg) { _gaugeHandlerImg->SetFillAmount(msg.Amount); }

    void ResetGauge()
    {
        _gaugeGO->SetActive(false);
        _gaugeHandlerImg->SetFillAmount(0);
    }

    Routine ShowProcessTxt()
    {
        float timer = 0;
        int dotCount = 0;
        for (;;) {
            timer += Engine::DeltaTime();
            // Without a step text there are no dots either, and the count starts afresh with the
            // next text.
            if (_processStr.empty()) {
                timer = 0;
                dotCount = 0;
            } else if (timer > SecondsPerDot) {
                timer = 0;
                // Goes through 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0. A new step text
                // does not restart the count.
                dotCount = (dotCount + 1) % (MaxDotCount + 1);
            }
            _processTxt->SetText(_processStr + std::string(dotCount, '.'));
            co_await NextFrame();
        }
    }

    static constexpr float SecondsPerDot = 0.5f;
    static constexpr int MaxDotCount = 3;

    Bound<Node> _gaugeGO{this, "_gaugeGO"};
    Bound<Graphic> _gaugeHandlerImg{this, "_gaugeHandlerImg"};
    Bound<Text> _processTxt{this, "_processTxt"};
    std::string _processStr;
};
VELK_COMPONENT(TitleUI);
