/*
 * Builds the battle pass board: a row per step, with a reward button for the free, premium and
 * awakening tracks. OnLoadComplete creates the rows once and wires the buttons. Afterwards an
 * InitBattlePassPopupMsg repaints them through BattlePassRowInfo::Enter, which asks PassTrack for
 * ownership and claims and hands each button its state. Clicks leave as messages, so nothing is
 * claimed or paid here. That message must come before OnEnter, which counts down from the end time
 * it stores.
 */
#include "progression/pass/BattlePassPopup.h"

#include "base/Format.h"
#include "data/Models.h"
#include "data/rewards/BattlepassDataModel.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "lobby/Messages.h"
#include "progression/Rewards.h"

namespace {

// Height of one row in scroll units. OnInitBattlePassPopup multiplies it by a step to get a scroll
// position, so it has to match the row's real height, spacing included.
constexpr float RowHeight = 300;

const BattlepassDataModel& Pass() { return DataModelManager::Require<BattlepassDataModel>(); }

} // namespace

// One reward of one track.
class BattlePassRewardBtn final : public Component {
public:
    enum class eBtnState { Lock, PremiumLock, Open, Close };

    // Call once per button: each call adds another click handler, and one click would then send
    // several messages. Kind and step are captured by value because the handler runs long after
    // this returns.
    void Load(eBattlepassKind kind, int step)
    {
        const BattlepassData reward = Pass().GetBattlepassData(kind, step);
        _mainImg->SetSprite(RewardSpriteOf(reward.RewardCode));
        _cntTxt->SetText(RewardCountText(reward.RewardCount));
        _mainBtn->Clicked.Add(
            this, [=] { Message::Send(ClickBtnBattlepassRewardMsg{.Step = step, .BattlepassKind = kind}); });
    }

    // Open is the one state that takes clicks and shows the effect; the other three are covered.
    // Both locks look alike, and Close adds the claimed mark.
    void Enter(eBtnState state)
    {
        _lockGo->SetActive(state == eBtnState::Lock || state == eBtnState::PremiumLock);
        _claimedMark->SetActive(state == eBtnState::Close);
        _coverGo->SetActive(state != eBtnState::Open);
        _fxReward->SetActive(state == eBtnState::Open);
        _mainBtn->SetInteractable(state == eBtnState::Open);
    }

private:
    Bound<Image> _mainImg{this, "_mainImg"};
    Bound<Text> _cntTxt{this, "_cntTxt"};
    Bound<Node> _coverGo{this, "_coverGo"};
    Bound<Node> _lockGo{this, "_lockGo"};
    Bound<Node> _claimedMark{this, "_claimedMark"};
    Bound<Node> _fxReward{this, "_fxReward"};
    Bound<Button> _mainBtn{this};
};
VELK_COMPONENT(BattlePassRewardBtn);

// One step, with the gauge that leads from it to the next. Step 0 is only the gauge.
class BattlePassRowInfo final : public Component {
public:
    void Load(int step, bool isLast)
    {
        _step = step;
        _rewards->SetActive(step > 0);
        _gauge->SetActive(!isLast);
        // Row 0 has its rewards hidden, so no trophy target or reward is looked up for a step 0.
        if (step == 0)
            return;
        _targetTrophyTxt->SetText(ToText(Pass().GetStepTrophy(step)));
        _stepTxt->SetText(ToText(step));
        for (const eBattlepassKind kind : EnumValues<eBattlepassKind>())
            ButtonOf(kind).Load(kind, step);
    }

    // Can be run again at any time after Load, since it overwrites the whole look from the
    // player's present data.
    void Enter(int currentStep, float gaugeAmount)
    {
        _nextStepGaugeImg->SetFillAmount(gaugeAmount);
        _stepBgImg->SetStyle(currentStep >= _step ? _onSprite : _offSprite);
        for (const eBattlepassKind kind : EnumValues<eBattlepassKind>())
            ButtonOf(kind).Enter(StateOn(PassTrack::Of(kind), currentStep));
    }

private:
    void Configure(Fields& fields) override
    {
        fields.Read("reached", _onSprite);
        fields.Read("ahead", _offSprite);
    }

    BattlePassRewardBtn& ButtonOf(eBattlepassKind kind) const
    {
        // Indexed by the enum's value, so the array must keep the order of eBattlepassKind: free,
        // premium, awakening. The fields below are declared the other way round.
        return *std::array{_freeRewardBtn.Get(), _premiumRewardBtn.Get(), _awakeningRewardBtn.Get()}[ToInt(kind)];
    }

    BattlePassRewardBtn::eBtnState StateOn(const PassTrack& track, int currentStep) const
    {
        using enum BattlePassRewardBtn::eBtnState;
        // Reach is tested before ownership. With currentStep 5, step 7 of an unowned track is
        // Lock, while step 4 of it is PremiumLock.
        if (currentStep < _step)
            return Lock;
        if (!track.IsOwned)
            return PremiumLock;
        return track.HasClaimed(_step) ? Close : Open;
    }

    std::string _onSprite, _offSprite; // theme styles
    Bound<Node> _rewards{this, "_rewards"};
    Bound<Node> _gauge{this, "_gauge"};
    Bound<Text> _targetTrophyTxt{this, "_targetTrophyTxt"};
    Bound<Panel> _nextStepGaugeImg{this, "_nextStepGaugeImg"};
    Bound<Panel> _stepBgImg{this, "_stepBgImg"};
    Bound<Text> _stepTxt{this, "_stepTxt"};
    Bound<BattlePassRewardBtn> _awakeningRewardBtn{this, "_awakeningRewardBtn"};
    Bound<BattlePassRewardBtn> _premiumRewardBtn{this, "_premiumRewardBtn"};
    Bound<BattlePassRewardBtn> _freeRewardBtn{this, "_freeRewardBtn"};
    int _step = 0;
};
VELK_COMPONENT(BattlePassRowInfo);

VELK_COMPONENT(BattlePassPopup);

// ClaimedSteps refers to the list inside the player's data, so a push_back on it is a lasting
// change there. IsOwned is a copy taken now; call Of again to see a later purchase. The free track
// counts as owned by everyone.
PassTrack PassTrack::Of(eBattlepassKind kind)
{
    UserInfoData& user = Models::User().UserInfo();
    switch (kind) {
    case eBattlepassKind::Premium: return {user.IsBuyBattlepass, user.PremiumBattlepassRewardList};
    case eBattlepassKind::Awakening: return {user.IsBuyAwakenigpass, user.AwakeningpassRewardList};
    default: return {true, user.FreeBattlepassRewardList};
    }
}

int BattlePassPopup::GetMoveStep(int currentStep)
{
    // The loop stops short of currentStep because a reward waiting there gives the same answer as
    // none waiting. At step 5 with step 3 unclaimed on an owned track the result is 2, so the
    // board scrolls to 600; with steps 1 to 4 claimed it is 4, or 1200.
    for (int step = 1; step < currentStep; ++step)
        for (const eBattlepassKind kind : EnumValues<eBattlepassKind>())
            if (const PassTrack track = PassTrack::Of(kind); track.IsOwned && !track.HasClaimed(step))
                return step - 1;
    return currentStep - 1;
}

void BattlePassPopup::OnLoadComplete()
{
    // Runs from 0 to MaxStep inclusive, so a pass of 10 steps gets 11 rows. The push order makes a
    // row's index its step, which OnInitBattlePassPopup relies on.
    for (int step = 0; step <= Pass().MaxStep(); ++step) {
        auto& row = Instantiate("2D/Rows/BattlePassRowInfo", {.Parent = _contentRtm}).Get<BattlePassRowInfo>();
        row.Load(step, step == Pass().MaxStep());
        _bpRowInfos.push_back(&row);
    }
    _battlePassBtn->Clicked.Add(this, [] { OfferPass(eBattlepassKind::Premium); });
    _awakeningPassBtn->Clicked.Add(this, [] { OfferPass(eBattlepassKind::Awakening); });
    _closeBtn->Clicked.Add(this, [] { Message::Send(ClickBtnBattlepassCloseMsg{}); });
}

// The end time is the start of the season's last day, which still belongs to it.
void BattlePassPopup::OnEnter() { _endTimeTxt->Start(_endTime.AddDays(1) - Engine::UtcNow()); }

void BattlePassPopup::OnInitBattlePassPopup(const InitBattlePassPopupMsg& msg)
{
    const bool isComplete = msg.CurrentStep >= Pass().MaxStep();
    for (int step = 0; BattlePassRowInfo * row : _bpRowInfos) {
        // Gauges behind the player are full, the current one is partial and those ahead are empty.
        // At step 3 with 0.4, rows 0 to 2 get 1, row 3 gets 0.4 and the rest 0. On a completed
        // pass CurrentAmount is ignored and all are full.
        const float amount = isComplete || step < msg.CurrentStep ? 1 : step == msg.CurrentStep ? msg.CurrentAmount : 0;
        row->Enter(msg.CurrentStep, amount);
        ++step;
    }
    _bpTrophyTxt->SetText(ToText(msg.BattlepassTrophy));
    if (msg.IsPosUpdate)
        _scrollView->SetPosition(static_cast<float>(GetMoveStep(msg.CurrentStep)) * RowHeight);
    _endTime = msg.BattlepassEndTime;
}

// Passes are sold in the store.
void BattlePassPopup::OfferPass(eBattlepassKind kind)
{
    // An owned pass has nothing left to sell, so the click does nothing.
    if (PassTrack::Of(kind).IsOwned)
        return;
    Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Item));
    // Closing goes through the same message as the close button, so the controller refreshes its
    // badge and exits in one place.
    Message::Send(ClickBtnBattlepassCloseMsg{});
}
