/*
 * Runs the survival mode's screen: a wave counter, a banner for each new wave and arrows towards
 * enemies out of view. Messages drive it: one announces a wave, the others add, remove or clear
 * marker targets, which the screen passes on to the marker panel. The panel pools its arrow nodes
 * and moves them every frame, but only between Enter and Exit, while it holds a camera. After the
 * banner's time is up, the screen hides it and reports completion with a message.
 */
#include "core/registries/UIManager.h"
#include "engine/render/Camera.h"
#include "match/screens/BattleAlerts.h"
#include "match/screens/BattleScreen.h"
#include "match/screens/KillLog.h"
#include "match/table/BattleInfoAdmin.h"

// Points from the screen's edge to each enemy beyond it.
class MarkerPanel final : public Component {
public:
    void Enter() { _mainCam = Camera::Main(); }

    void Exit()
    {
        _mainCam = nullptr;
        // Unlike Clear, which keeps the arrows for reuse, this destroys them and leaves the pool
        // empty.
        for (const Marker& marker : std::exchange(_markerPool, {}))
            marker.View->Destroy();
    }

    void Register(const Ref<Node>& target)
    {
        // A pooled enemy may come again before it was removed.
        Remove(target);
        // A free arrow is reused before a new one is cloned, so the pool grows only to the largest
        // number of targets held at once.
        auto free = std::ranges::find(_markerPool, false, &Marker::IsAssigned);
        Marker& marker = free != _markerPool.end() ? *free : _markerPool.emplace_back(&_markerTemplate->Clone());
        marker.Target = target;
        marker.IsAssigned = true;
    }

    void Remove(const Ref<Node>& target)
    {
        for (Marker& marker : _markerPool)
            if (target && marker.Target.Get() == target.Get())
                marker.Release();
    }

    void Clear() { std::ranges::for_each(_markerPool, &Marker::Release); }

private:
    struct Marker {
        explicit Marker(Node* view) : View(view) {}

        void Release()
        {
            View->SetActive(false);
            Target = nullptr;
            IsAssigned = false;
        }

        Node* View;
        Ref<Node> Target;
        bool IsAssigned = false;
    };

    static constexpr float InsetX = EdgeMarkerInset.x;
    static constexpr float InsetY = EdgeMarkerInset.y;

    void OnFrame() override
    {
        // Free markers have no target and are skipped; Release has already hidden their arrows.
        for (const Marker& marker : _markerPool)
            if (_mainCam && marker.Target)
                Place(*marker.View, marker.Target->Position());
    }

    void Place(Node& view, Vec3 target) const
    {
        const Vec2 half = UIManager::UIRootRect().Size() / 2.0f;
        // The viewport runs from 0 to 1, so subtracting a half puts the origin at the screen's
        // centre. On a canvas 1920 wide, a target at viewport x 1.2 lies at 0.7 * 1920 = 1344,
        // beyond the half width of 960, and is pulled back to 960 - InsetX.
        const Vec2 point = (Vec2(_mainCam->WorldToViewport(target)) - 0.5f) * UIManager::MainCanvasRect().Size();
        // The axes differ: x is moved only once it passes the edge, while y is already held back
        // within the inset.
        const Vec2 inside{std::abs(point.x) > half.x ? std::copysign(half.x - InsetX, point.x) : point.x,
                          std::clamp(point.y, InsetY - half.y, half.y - InsetY)};
        // A coordinate that needs no correction passes through unchanged, so exact comparison
        // works: equal points mean the target is in view and needs no arrow.
        view.SetActive(inside != point);
        // A wave comes in crowds, and a pile of arrows tells where one is.
        if (view.IsActive())
            PlaceMarker(view, inside, eMarkers::Piled);
    }

    Bound<Node> _markerTemplate{this, "_markerTemplate"};
    Ref<Camera> _mainCam;
    std::vector<Marker> _markerPool;
};

// The screen over the survival mode, with the banner that the scene waits for before each wave.
class SurvivalUI final : public BattleScreen {
    static constexpr float BannerSeconds = 2;

    void AddMessage() override
    {
        BattleScreen::AddMessage();
        Listen(&SurvivalUI::OnSetWaveTxt, &SurvivalUI::OnRegisterMarker, &SurvivalUI::OnRemoveMarker,
               &SurvivalUI::OnClearMarker);
    }

    void OnEnter() override
    {
        BattleScreen::OnEnter();
        // The banner's nodes may be active in the template, and no wave has been announced yet.
        HideBanner();
        _markerPanel->Enter();
        if (Node* tally = _currWaveTxt->GetNode().Parent())
            _bannerPlace.KeepBelow(Widget::Of(*tally));
        _bannerPlace.KeepAbove(HudPiece::AllOf(GetNode()));
    }

    void OnLateFrame() override
    {
        // Fitted again every late frame while the banner shows, so it follows changes in the
        // layout around it.
        if (_fxWaveDefault->IsActive())
            _bannerPlace.Fit(Widget::Of(*_fxWaveDefault), *_waveBanner, false);
    }

    void OnExit() override
    {
        BattleScreen::OnExit();
        _markerPanel->Exit();
    }

    void OnSetWaveTxt(const SetWaveTxtMsg& msg)
    {
        constexpr Color Orange{1, 0.5f, 0};
        // Waves 5, 15 and 25 get the orange style, and waves 10, 20 and 30 the red one. The two
        // cases exclude each other; the default effect is shown for every wave.
        const bool isFifth = msg.CurWave % 10 == 5;
        const bool isTenth = msg.CurWave % 10 == 0;

        const std::string text = fmt::format("WAVE {}", msg.CurWave);
        _currWaveTxt->SetText(text);
        _directionWaveTxt->SetText(text);
        _directionWaveTxt->SetColor(isTenth ? Colors::Red : isFifth ? Orange : Colors::White);
        _fxWave5->SetActive(isFifth);
        _fxWave10->SetActive(isTenth);
        _fxWaveDefault->SetActive(true);
        _bannerPlace.Fit(Widget::Of(*_fxWaveDefault), *_waveBanner, true);

        CallLater(BannerSeconds, [this] {
            // The banner is hidden before the message goes out, so whoever waits for it continues
            // with a clear screen.
            HideBanner();
            Message::Send(WaitDirectionCompleteMsg{});
        });
    }

    void HideBanner()
    {
        _fxWave5->SetActive(false);
        _fxWave10->SetActive(false);
        _fxWaveDefault->SetActive(false);
    }

    void OnRegisterMarker(const RegisterMarkerMsg& msg) { _markerPanel->Register(msg.Target); }
    void OnRemoveMarker(const RemoveMarkerMsg& msg) { _markerPanel->Remove(msg.Transform); }
    void OnClearMarker(const ClearMarkerMsg&) { _markerPanel->Clear(); }

    Bound<Text> _currWaveTxt{this, "_currWaveTxt"};
    Bound<MarkerPanel> _markerPanel{this, "_markerPanel"};
    Bound<Node> _fxWave5{this, "_fxWave5"};
    Bound<Node> _fxWave10{this, "_fxWave10"};
    Bound<Node> _fxWaveDefault{this, "_fxWaveDefault"};
    Bound<Text> _directionWaveTxt{this, "_directionWaveTxt"};
    Bound<Widget> _waveBanner{this, "_waveBanner"};
    BannerPlace _bannerPlace;
};

VELK_COMPONENT(MarkerPanel);
VELK_COMPONENT(SurvivalUI);
