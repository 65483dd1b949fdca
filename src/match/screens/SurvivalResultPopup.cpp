/*
 * Shows the result of a survival run and reveals its rewards in turn. The init message writes the
 * texts, while entering starts a routine that hides the reward rows and then pops them in at a
 * fixed interval. The two halves share no state, and leaving the popup stops the reveal.
 */
#include "base/Format.h"
#include "core/elements/APopup.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/Messages.h"
#include "match/session/NimbraLauncher.h"
#include "roster/cells/PopIn.h"

// Ends the survival mode: the waves cleared, and the three rewards one after the other.
class SurvivalResultPopup final : public APopup {
    static constexpr float RevealInterval = 0.5f;

    void Configure(Fields& fields) override
    {
        APopup::Configure(fields);
        _animCurve = fields.Require<Curve>("popIn");
    }

    void OnLoadComplete() override
    {
        _goToLobbyBtn->Clicked.Add(this, [] { NimbraLauncher::LeaveSession(); });
    }

    void AddInitializeMessage() override { Listen(&SurvivalResultPopup::OnInitSurvivalResultPopup); }
    void OnEnter() override { StartRoutine(Reveal()); }
    void OnExit() override { StopRoutines(); }

    void OnInitSurvivalResultPopup(const InitSurvivalResultPopupMsg& msg)
    {
        _clearWaveTxt->SetText(fmt::format("WAVE {}", msg.Wave));
        // The N0 format is not one that fmt knows, so the amounts go through Format instead of
        // fmt::format.
        _goldTxt->SetText(Format("{0:N0}", msg.RewardInfo.Gold));
        _diaTxt->SetText(Format("{0:N0}", msg.RewardInfo.Dia));
        _abrasiveTxt->SetText(Format("{0:N0}", msg.RewardInfo.Abrasive));
    }

    Routine Reveal()
    {
        const std::array<Node*, 3> rows{_goldRtm, _diaRtm, _abrasiveRtm};
        // All rows are hidden before the first one pops in, otherwise the later ones would be
        // visible while they wait their turn.
        for (Node* row : rows)
            row->SetActive(false);
        for (Node* row : rows) {
            // Started rather than awaited, so the interval runs from start to start: the rows
            // begin at 0, 0.5 and 1 second, and a pop-in longer than the interval overlaps the
            // next.
            StartRoutine(PopInAlong(row, _animCurve));
            co_await WaitSeconds(RevealInterval);
        }
    }

    Bound<Text> _clearWaveTxt{this, "_clearWaveTxt"};
    Bound<Text> _goldTxt{this, "_goldTxt"};
    Bound<Text> _diaTxt{this, "_diaTxt"};
    Bound<Text> _abrasiveTxt{this, "_abrasiveTxt"};
    Bound<Button> _goToLobbyBtn{this, "_goToLobbyBtn"};
    Curve _animCurve;
    Bound<Node> _goldRtm{this, "_goldRtm"};
    Bound<Node> _diaRtm{this, "_diaRtm"};
    Bound<Node> _abrasiveRtm{this, "_abrasiveRtm"};
};

VELK_COMPONENT(SurvivalResultPopup);
