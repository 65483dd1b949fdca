/*
 * Runs the screen of a match between players: a waiting banner, a count of those alive, kill logs,
 * boxes and edge alerts. OnEnter first settles which parts give way to which, then shows the
 * banner; from then on messages drive the screen, and the handlers pass them to the parts that
 * show them. The start message makes the banner's text slide away, after which the banner hides
 * itself, while OnExit hides it at once.
 */
#include "engine/ui/UiTweens.h"
#include "match/screens/BattleAlerts.h"
#include "match/screens/BattleScreen.h"
#include "match/screens/InGameRewardItemPanel.h"
#include "match/screens/KillLog.h"
#include "match/session/NimbraLauncher.h"

// The banner that holds the players until the match begins.
class GameStartDirection final : public WidgetPart {
public:
    void ShowWait()
    {
        _mainTxt->SetText("WAIT");
        // An earlier ShowStart leaves the text slid off to the left, so it is brought back here.
        _mainTxt->GetWidget().SetOffset(Vec2(0));
        SetActive(true);
        _place.Fit(GetWidget(), GetWidget(), true);
    }

    BannerPlace& Place() { return _place; }

    // Measures only now, since the screen may have turned since it was loaded.
    void ShowStart()
    {
        _mainTxt->SetText("START");
        Widget& text = _mainTxt->GetWidget();
        // With a banner 800 wide and a text of 200, the text ends at -900. The hold and the slide
        // together keep the banner up for about 1.2 seconds after the call.
        TweenOffset(*this, text, {-(GetWidget().Width() + text.Width() / 2), 0}, SlideSeconds)
            .Delay(HoldSeconds)
            .Ease(eEase::Linear)
            .OnComplete([this] { Exit(); });
    }

    void Exit()
    {
        // Exit also runs on leaving the screen, when the slide may still be waiting or under way.
        StopTweens();
        SetActive(false);
    }

private:
    static constexpr float HoldSeconds = 1;
    static constexpr float SlideSeconds = 0.2f;

    void OnLateFrame() override { _place.Fit(GetWidget(), GetWidget(), false); }

    Bound<Text> _mainTxt{this, "_mainTxt"};
    BannerPlace _place;
};

// The screen over a match between players. It shows what the records tell it, and keeps no state of the match.
class GameUI final : public BattleScreen {
    void AddMessage() override
    {
        BattleScreen::AddMessage();
        Listen(&GameUI::OnGameStart, &GameUI::OnSetActivePlayerCount, &GameUI::OnShowKillLog,
               &GameUI::OnShowEventKillLog, &GameUI::OnSetBoxText, &GameUI::OnUpdateHitPlayerPos,
               &GameUI::OnUpdateMapCenterPos, &GameUI::OnUpdateTeamCharacter);
    }

    void OnEnter() override
    {
        BattleScreen::OnEnter();
        _killLog->HideAll();
        // The kill log and the boxes both give way to the multi-kill banner while it shows, and
        // the log's rows are also cut short of the boxes.
        _killLog->KeepClearOf(_multiKillLog->GetWidget());
        _killLog->KeepRightOf(Widget::Of(_rewardPanel->GetNode()));
        _rewardPanel->KeepClearOf(_multiKillLog->GetWidget());
        const std::vector<Widget*> pieces = HudPiece::AllOf(GetNode());
        // Both banners get the same limits. The pieces are gathered anew on each entry, and each
        // place keeps its own list of them.
        for (BannerPlace* place : {&_multiKillLog->Place(), &_gameStartDirection->Place()}) {
            place->KeepUnder({&Widget::Of(_killLog->GetNode()), &Widget::Of(_rewardPanel->GetNode())});
            place->KeepAbove(pieces);
        }
        SetAliveCount(NimbraLauncher::MaxPlayerCount());
        // Comes last, as its Fit reads the lists and pieces set just above.
        _gameStartDirection->ShowWait();
    }

    void OnExit() override
    {
        BattleScreen::OnExit();
        _killLog->HideAll();
        _gameStartDirection->Exit();
        _rewardPanel->Exit();
    }

    void SetAliveCount(int count)
    {
        _aliveCountText->SetText(fmt::format("{} / {}", count, NimbraLauncher::MaxPlayerCount()));
    }

    void OnGameStart(const GameStartMsg&) { _gameStartDirection->ShowStart(); }
    void OnSetActivePlayerCount(const SetActivePlayerCountMsg& msg) { SetAliveCount(msg.ActivePlayerCount); }
    void OnShowKillLog(const ShowKillLogMsg& msg) { _killLog->Add(msg); }
    void OnShowEventKillLog(const ShowEventKillLogMsg& msg) { _multiKillLog->Announce(msg.KillInfo); }
    // For an item that is already shown the count is replaced, not added to: 2 and then 5 gives 5.
    void OnSetBoxText(const SetBoxTextMsg& msg) { _rewardPanel->AddBox(msg.ItemCode, msg.Cnt, true); }
    void OnUpdateHitPlayerPos(const UpdateHitPlayerPosMsg& msg) { _alerts->OnUpdateHitPlayerPos(msg); }
    void OnUpdateMapCenterPos(const UpdateMapCenterPosMsg& msg) { _alerts->OnUpdateMapCenterPos(msg); }
    void OnUpdateTeamCharacter(const UpdateTeamCharacterMsg& msg) { _alerts->OnUpdateTeamCharacter(msg); }

    Bound<Text> _aliveCountText{this, "_aliveCountText"};
    Bound<GameStartDirection> _gameStartDirection{this, "_gameStartDirection"};
    Bound<InGameRewardItemPanel> _rewardPanel{this, "_rewardPanel"};
    Bound<MultiKillLogModel> _multiKillLog{this, "_multiKillLog"};
    Bound<KillLogList> _killLog{this, "killLogFolder"};
    Bound<BattleAlerts> _alerts{this, "_battleAlertRoot"};
};

VELK_COMPONENT(GameStartDirection);
VELK_COMPONENT(GameUI);
