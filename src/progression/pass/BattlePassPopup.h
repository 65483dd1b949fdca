#pragma once

#include "core/elements/APopup.h"
#include "data/player/UserDataModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/SeasonCountdown.h"

class BattlePassRowInfo;

struct InitBattlePassPopupMsg : BaseMessage {
    int BattlepassTrophy = 0;
    int CurrentStep = 0;
    float CurrentAmount = 0; // of the way to the next step
    DateTime BattlepassEndTime;
    bool IsPosUpdate = false; // scroll to the first reward that waits
};

struct ClickBtnBattlepassRewardMsg : BaseMessage {
    int Step = 0;
    eBattlepassKind BattlepassKind = eBattlepassKind::Free;
};

struct ClickBtnBattlepassCloseMsg : BaseMessage {};

// One of the pass's three tracks, as the player stands on it.
struct PassTrack {
    static PassTrack Of(eBattlepassKind kind);

    bool HasClaimed(int step) const { return std::ranges::count(ClaimedSteps, step) > 0; }

    bool IsOwned;
    std::vector<int>& ClaimedSteps;
};

// The season's board: a row for each step, with a reward on each track.
class BattlePassPopup final : public APopup {
public:
    // The row to bring to the top: the one before the first reached reward that is still unclaimed.
    static int GetMoveStep(int currentStep);

private:
    void AddInitializeMessage() override { Listen(&BattlePassPopup::OnInitBattlePassPopup); }
    void OnLoadComplete() override;
    void OnEnter() override;

    void OnInitBattlePassPopup(const InitBattlePassPopupMsg& msg);
    static void OfferPass(eBattlepassKind kind);

    Bound<Button> _battlePassBtn{this, "_battlePassBtn"};
    Bound<Button> _awakeningPassBtn{this, "_awakeningPassBtn"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Text> _bpTrophyTxt{this, "_bpTrophyTxt"};
    Bound<ScrollView> _scrollView{this};
    Bound<Node> _contentRtm{this, "_contentRtm"};
    Bound<SeasonCountdown> _endTimeTxt{this, "_endTimeTxt"};
    std::vector<BattlePassRowInfo*> _bpRowInfos; // by step, from 0
    DateTime _endTime;
};
