/*
 * Fills the wait for a match with a running clock and rotating tips, driven by two routines that
 * start on entry and stop on exit. The mode texts come from the stored game mode and can be
 * replaced by a set-up record. The clock routine also guards the search: it leaves the session
 * when the time is up and no room exists. The close button stays hidden until a message enables
 * it, and a click on it just sends a message.
 */
#include "core/elements/APopup.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/main/Messages.h"
#include "lobby/matching/Messages.h"
#include "match/session/NetworkMatching.h"
#include "match/session/NimbraLauncher.h"

// Passes the time with tips while a room is found and filled. It offers to cancel once there is a room, and gives up
// by itself when none turns up.
class MatchingPopup final : public APopup {
    static constexpr int TipCount = 10;
    static constexpr float SecondsPerTip = 3;
    // Counted in clock steps of one second. Once a room exists this limit no longer ends the wait.
    static constexpr int SecondsToFindRoom = 15;

    void AddInitializeMessage() override { Listen(&MatchingPopup::OnInitMatchingPopup); }
    void OnLoadComplete() override;
    void AddMessage() override { Listen(&MatchingPopup::OnSetStateTxt, &MatchingPopup::OnAbleCloseBtn); }
    void OnEnter() override;
    // Stops both routines; a clock left running could still reach LeaveSession after the popup has
    // closed.
    void OnExit() override { StopRoutines(); }

    void OnInitMatchingPopup(const InitMatchingPopupMsg& msg);
    void OnSetStateTxt(const SetStateTxtMsg& msg) { _stateTxt->SetText(msg.StateTxt); }
    void OnAbleCloseBtn(const AbleCloseBtnMsg&) { _closeBtn->SetActive(true); }

    Routine CountSeconds();
    Routine TurnTips();
    void ShowTimer() { _timerTxt->SetText(fmt::format("{:02}s ~ 30s", _timer)); }
    // The numbers wrap round in both directions.
    void ShowTip(int index);

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Text> _gameModeNameTxt{this, "_gameModeNameTxt"};
    Bound<Text> _gameModeInfoTxt{this, "_gameModeInfoTxt"};
    Bound<Text> _gameTipTxt{this, "_gameTipTxt"};
    Bound<Text> _stateTxt{this, "_stateTxt"};
    Bound<Text> _timerTxt{this, "_timerTxt"};
    Bound<Button> _leftArrowBtn{this, "_leftArrowBtn"};
    Bound<Button> _rightArrowBtn{this, "_rightArrowBtn"};
    int _tipIdx = 0;
    int _timer = 0;
    // Time the current tip has been up. ShowTip sets it back to zero.
    float _tipTimer = 0;
};

VELK_COMPONENT(MatchingPopup);

namespace {

const char* TitleOf(eGameMode mode)
{
    static constexpr std::array Titles{"BATTLE ROYAL", "TEAM SURVIVAL", "TEAM SURVIVAL", "TOTAL WAR",
                                       "INFINITY CHALLENGE"};
    // The mode is the index, so the titles must follow eGameMode; at() throws for a value beyond
    // the five.
    return Titles.at(ToInt(mode));
}

// The runner is tested before it is searched, so having no session counts as having no room.
bool HasRoom()
{
    Online::SessionRunner* runner = NimbraLauncher::Runner();
    return runner && runner->FindFirst<NetworkMatching>();
}

} // namespace

void MatchingPopup::OnLoadComplete()
{
    // Neither closes the popup nor leaves the session here; both are up to the receivers of the
    // message.
    _closeBtn->Clicked.Add(this, [] { Message::Send(ClickBtnMatchingCloseMsg{}); });
    _leftArrowBtn->Clicked.Add(this, [this] { ShowTip(_tipIdx - 1); });
    _rightArrowBtn->Clicked.Add(this, [this] { ShowTip(_tipIdx + 1); });
}

void MatchingPopup::OnEnter()
{
    const eGameMode mode = Models::Game().GameMode();
    // The popup is reused, so clock and close button must be reset or they would carry over from
    // the last search.
    _timer = 0;
    _closeBtn->SetActive(false);
    _gameModeNameTxt->SetText(TitleOf(mode));
    _gameModeInfoTxt->SetText(Util::GetLocalizingText(fmt::format("matchinginfo_{}", mode)));
    ShowTimer();
    ShowTip(Engine::GetCosmeticRandom().Range(0, TipCount));
    StartRoutine(CountSeconds());
    StartRoutine(TurnTips());
}

// Writes the same two texts as OnEnter, so the record's texts stay only if it is handled after
// entry.
void MatchingPopup::OnInitMatchingPopup(const InitMatchingPopupMsg& msg)
{
    _gameModeNameTxt->SetText(msg.GameMode);
    _gameModeInfoTxt->SetText(msg.ModeInfo);
}

// Checks once a second whether to go on waiting. With no room, the loop still runs at 15 and ends
// when the clock reaches 16. With a room it runs on past the limit, but if that room disappears
// later the next check ends it as well.
Routine MatchingPopup::CountSeconds()
{
    while (_timer <= SecondsToFindRoom || HasRoom()) {
        co_await WaitSeconds(1);
        ++_timer;
        ShowTimer();
    }
    NimbraLauncher::LeaveSession();
}

Routine MatchingPopup::TurnTips()
{
    for (;;) {
        co_await NextFrame();
        _tipTimer += Engine::DeltaTime();
        // ShowTip resets the timer, so an arrow click also gives the newly chosen tip its full
        // three seconds.
        if (_tipTimer >= SecondsPerTip)
            ShowTip(_tipIdx + 1);
    }
}

void MatchingPopup::ShowTip(int index)
{
    // Adding TipCount first keeps the remainder from going negative: -1 becomes 9 % 10 = 9, and 10
    // becomes 20 % 10 = 0.
    _tipIdx = (index + TipCount) % TipCount;
    _tipTimer = 0;
    _gameTipTxt->SetText(Util::GetLocalizingText(fmt::format("ui_tip_{}", _tipIdx)));
}
