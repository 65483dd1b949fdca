/*
 * Plays the celebration that belongs to a player level and then lets the player close it. On
 * loading, the popup collects the effects in its tree by level and gives each a callback that
 * reveals the OK button. The level record starts the matching effect, whose animation end triggers
 * that callback. Closing hides the effects and the button again for the next use.
 */
#include "core/elements/APopup.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAnimation.h"
#include "lobby/notices/Messages.h"

// The celebration of one player level.
class FxTierDirection final : public Component {
public:
    int Idx() const { return _idx; }

    void Init(Action onAnimationEnd)
    {
        _onAnimationEnd = std::move(onAnimationEnd);
        // Every effect starts hidden, so nothing plays until its level is asked for.
        Exit();
    }
    void Enter() { GetNode().SetActive(true); }
    void Exit() { GetNode().SetActive(false); }
    // The callback refers to the popup, so it is dropped when the popup unloads; an animation that
    // ends later then calls nothing.
    void Release() { _onAnimationEnd = nullptr; }

private:
    void Configure(Fields& fields) override { fields.Read("idx", _idx); }
    // Connected at creation, possibly before Init has supplied a callback, which is why the
    // handler calls it only if set.
    void OnCreate() override { _animation->Moment("End").Add(this, &FxTierDirection::OnAnimationEnd); }
    void OnAnimationEnd() { CallIfSet(_onAnimationEnd); }

    Bound<UiAnimation> _animation{this};
    int _idx = 0;
    Action _onAnimationEnd;
};

// Celebrates the tier that the last match has earned. It can be closed once the celebration has played.
class TierDirectionPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&TierDirectionPopup::OnInitTierDirectionPopup); }

    void OnLoadComplete() override
    {
        for (FxTierDirection* fx : GetNode().FindAllInTree<FxTierDirection>()) {
            fx->Init([this] { _okBtn->SetActive(true); });
            // The map keeps the first effect for an idx and ignores later ones, so each level
            // needs its own number.
            _fxs.emplace(fx->Idx(), fx);
        }
        _okBtn->Clicked.Add(this, &TierDirectionPopup::OnClickOk);
        // Keeps the popup from being closed before the celebration has ended.
        _okBtn->SetActive(false);
    }

    void OnUnload() override
    {
        // The callbacks are released before the map is cleared, because the map is the way to
        // reach the effects.
        for (const auto& [level, fx] : _fxs)
            fx->Release();
        _fxs.clear();
    }

    void OnEnter() override { SoundManager::PlaySound2D(eSoundName::Btn_LevelUp); }

    void OnExit() override
    {
        // Hides all effects without asking which one played, so none is still showing at the next
        // opening.
        for (const auto& [level, fx] : _fxs)
            fx->Exit();
        SoundManager::StopSoundFX(eSoundName::Btn_LevelUp);
    }

    void OnInitTierDirectionPopup(const InitTierDirectionPopupMsg& msg)
    {
        _currIdx = msg.CurrLevel;
        // A level without an effect has no animation end to wait for, so the button is shown at
        // once; otherwise the popup could not be closed.
        if (const auto fx = _fxs.find(_currIdx); fx != _fxs.end())
            fx->second->Enter();
        else
            _okBtn->SetActive(true);
    }

    void OnClickOk()
    {
        // Hidden again because the next celebration must also play before it can be closed.
        _okBtn->SetActive(false);
        PopupManager::ExitPopup<TierDirectionPopup>();
    }

    Bound<Button> _okBtn{this, "_okBtn"};
    std::map<int, FxTierDirection*> _fxs;
    int _currIdx = 0;
};

VELK_COMPONENT(FxTierDirection);
VELK_COMPONENT(TierDirectionPopup);
