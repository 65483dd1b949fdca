/*
 * Shows the lobby's opening panel and turns its clicks into messages or popups. Data comes in two
 * ways: the hero, counters and ad time arrive in message records, while game mode and region are
 * read back from the game model and NimbraLauncher, on entry and after a change. OnLoadComplete
 * wires the buttons, most of which just send a record for other code to act on. The play and kill
 * counters share one helper that sets text, gauge, button and badge together, so the four agree.
 * Closing the matching disables the start button for a short time.
 */
#include "core/atlas/AtlasManager.h"
#include "core/badges/RedDot.h"
#include "core/elements/AUI.h"
#include "core/registries/PopupManager.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "lobby/Messages.h"
#include "lobby/main/Messages.h"
#include "lobby/matching/GameModeBtn.h"
#include "lobby/matching/Messages.h"
#include "lobby/store/Products.h"
#include "match/session/NimbraLauncher.h"

// The panel that the lobby opens with: the hero, the side buttons and the way into a match.
class LobbyMainUI final : public AUI {
    // How long the start button stays disabled after matching is closed, as handed to CallLater.
    static constexpr float RestartDelay = 1;

    void Configure(Fields& fields) override;
    void AddInitializeMessage() override;
    void OnLoadComplete() override;
    void AddMessage() override;
    void OnEnter() override;

    void OnInitLobbyMainUI(const InitLobbyMainUIMsg& msg);
    void OnUpdateSideBtnRewardCount(const UpdateSideBtnRewardCountMsg& msg);
    void OnUpdateRewardTime(const UpdateRewardTimeMsg& msg);
    // The record carries no mode, so the new one has to be in the game model before the message is
    // sent.
    void OnChangeGameMode(const ChangeGameModeMsg&) { ShowGameMode(); }
    void OnClickBtnMatchingClose(const ClickBtnMatchingCloseMsg&);
    void OnChangeNimbraRegion(const ChangeNimbraRegionMsg& msg);

    void AbleGameStartBtn() { _gameStartBtn->SetInteractable(true); }
    void ShowCounters(int playCount, int killCount, int adCount);
    void ShowRegion();
    void ShowGameMode() { _gameModeBtn->SetMode(Models::Game().GameMode()); }

    Bound<RawImage> _characterImg{this, "_characterImg"};
    Bound<Image> _characterIconImg{this, "_characterIconImg"};
    Bound<Text> _characterInfoTxt{this, "_characterInfoTxt"};
    Bound<Image> _profileFrameImg{this, "_profileFrameImg"};

    Bound<Button> _postBtn{this, "_postBtn"};
    Bound<Button> _questBtn{this, "_questBtn"};
    Bound<Button> _rewardPlayBtn{this, "_rewardPlayBtn"};
    Bound<Button> _rewardKillBtn{this, "_rewardKillBtn"};
    Bound<Button> _rewardAdBtn{this, "_rewardAdBtn"};
    Bound<Button> _rankingBtn{this, "_rankingBtn"};
    Bound<Button> _moregameBtn{this, "_moregameBtn"};
    Bound<Button> _attendanceBtn{this, "_attendanceBtn"};
    Bound<Button> _openCharacterPanelBtn{this, "_openCharacterPanelBtn"};
    Bound<Button> _gameStartBtn{this, "_gameStartBtn"};
    Bound<Button> _selectModeBtn{this, "_selectModeBtn"};
    Bound<Button> _battlpassBtn{this, "_battlpassBtn"};
    Bound<Button> _regionBtn{this, "_regionBtn"};
    Bound<Button> _guideBtn{this, "_guideBtn"};
    Bound<Button> _skinBtn{this, "_skinBtn"};

    Bound<Text> _rewardAdTimerTxt{this, "_rewardAdTimerTxt"};
    Bound<Text> _rewardPlayCountTxt{this, "_rewardPlayCountTxt"};
    Bound<Text> _rewardKillCountTxt{this, "_rewardKillCountTxt"};
    Bound<Graphic> _rewardPlayAmount{this, "_rewardPlayAmount"};
    Bound<Graphic> _rewardKillAmount{this, "_rewardKillAmount"};
    Bound<Image> _rewardAdImg{this, "_rewardAdImg"};
    // The two looks of the ad reward button; ShowCounters chooses between them by the ad count.
    SpritePtr _ad_FreeBoxSprite;
    SpritePtr _ad_HighBoxSprite;

    Bound<Text> _regionTxt{this, "_regionTxt"};
    Bound<Text> _staminaCostTxt{this, "_staminaCostTxt"};
    Bound<GameModeBtn> _gameModeBtn{this};
};

VELK_COMPONENT(LobbyMainUI);

namespace {

// The badge may have been hidden by an earlier call here, so the search has to include hidden
// nodes or it could not be shown again. The button needs a RedDot in its tree, because the result
// is used without a null test.
void ShowBadge(const Button& button, bool isShown)
{
    button.GetNode().FindInTree<RedDot>(eSearch::IncludeHidden)->SetActive(isShown);
}

// Shows progress towards a reward and unlocks it at the limit. With count 7 and limit 10 the label
// reads "7 / 10", the gauge gets 0.7, and the button and badge stay off; from 10 on both are on.
// The limit must be above zero because it divides, and a count beyond it gives the gauge more than
// 1.
void ShowCounter(Button& button, Text& label, Graphic& gauge, int count, int limit)
{
    label.SetText(fmt::format("{} / {}", count, limit));
    gauge.SetFillAmount(static_cast<float>(count) / static_cast<float>(limit));
    button.SetInteractable(count >= limit);
    ShowBadge(button, count >= limit);
}

} // namespace

void LobbyMainUI::Configure(Fields& fields)
{
    AUI::Configure(fields);
    _ad_FreeBoxSprite = fields.Require<SpritePtr>("freeBoxSprite");
    _ad_HighBoxSprite = fields.Require<SpritePtr>("highBoxSprite");
}

void LobbyMainUI::AddInitializeMessage()
{
    // OnUpdateSideBtnRewardCount is registered in AddMessage instead, although it feeds the same
    // counters as the set-up record.
    Listen(&LobbyMainUI::OnInitLobbyMainUI, &LobbyMainUI::OnUpdateRewardTime, &LobbyMainUI::OnChangeGameMode);
}

void LobbyMainUI::OnLoadComplete()
{
    _staminaCostTxt->SetText(std::to_string(Constants::StaminaPerMatch));
    // Each handler keeps its own copy of the record, so a button sends the same contents at every
    // click. Handlers are added, not replaced, which lets one button send several records.
    const auto sends = [this](Button* button, auto msg) { button->Clicked.Add(this, [msg] { Message::Send(msg); }); };
    using enum eLobbySideButtonID;
    sends(_postBtn, ClickLobbySideBtnMsg{.ButtonID = Post});
    sends(_questBtn, ClickLobbySideBtnMsg{.ButtonID = Quest});
    sends(_rewardPlayBtn, ClickLobbySideBtnMsg{.ButtonID = PlayReward});
    sends(_rewardKillBtn, ClickLobbySideBtnMsg{.ButtonID = KillReward});
    sends(_rewardAdBtn, ClickLobbySideBtnMsg{.ButtonID = ADReward});
    sends(_rankingBtn, ClickLobbySideBtnMsg{.ButtonID = Ranking});
    sends(_moregameBtn, ClickLobbySideBtnMsg{.ButtonID = MoreGame});
    sends(_openCharacterPanelBtn, OpenLobbyPanelMsg{.LobbyPanelType = eLobbyPanelType::Character});
    // Leads to the same character panel as the button above, but CallbackType also asks for the
    // skin popup.
    sends(_skinBtn, OpenLobbyPanelMsg{.LobbyPanelType = eLobbyPanelType::Character,
                                      .CallbackType = OpenLobbyPanelMsg::WithSkinPopup});
    // The start button gets two handlers, so one click sends both the guide clearing and the
    // matching request.
    sends(_gameStartBtn, ClearLobbyGuideUIMsg{});
    sends(_gameStartBtn, ClickBtnMatchingStartMsg{});
    sends(_battlpassBtn, OpenBattlepassMsg{});

    // These four open popups directly instead of sending a record. The popups are named by type
    // alone, so the panel includes none of their headers.
    _guideBtn->Clicked.Add(this, &PopupManager::EnterPopup<class GuidePopup>);
    _regionBtn->Clicked.Add(this, &PopupManager::EnterPopup<class SelectRegionPopup>);
    _attendanceBtn->Clicked.Add(this, &PopupManager::EnterPopup<class AttendancePopup>);
    _selectModeBtn->Clicked.Add(this, &PopupManager::EnterPopup<class SelectGameModePopup>);
}

void LobbyMainUI::AddMessage()
{
    Listen(&LobbyMainUI::OnUpdateSideBtnRewardCount, &LobbyMainUI::OnClickBtnMatchingClose,
           &LobbyMainUI::OnChangeNimbraRegion);
}

// Rereads both values at every entry, so the panel does not depend on having heard each change.
// Hero and counters are not refreshed here; they wait for their records.
void LobbyMainUI::OnEnter()
{
    ShowRegion();
    ShowGameMode();
}

void LobbyMainUI::OnInitLobbyMainUI(const InitLobbyMainUIMsg& msg)
{
    // The lower-case enum name serves as both the text key and the end of the icon name: Rurur
    // gives "rurur" and "character_species_rurur". Renaming an enum value therefore also means
    // renaming its text and sprite.
    const std::string key = ToLower(EnumName(msg.CurrentCharacterID));
    _characterInfoTxt->SetText(fmt::format("{}\nLv : {}", Util::GetLocalizingText(key), msg.Level));
    _characterIconImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, "character_species_" + key));
    // The frame follows the awakening count directly, so a count of 2 asks for "profile_frame_2"
    // and each possible count needs a sprite.
    _profileFrameImg->SetSprite(
        AtlasManager::GetSprite(eAtlasID::UIs, fmt::format("profile_frame_{}", msg.AwakeningCount)));
    _characterImg->SetTexture(AtlasManager::GetTexture(fmt::format("{}RT", msg.CurrentCharacterID)));
    ShowCounters(msg.RewardPlayCount, msg.RewardKillCount, msg.RewardAdCount);
}

void LobbyMainUI::OnUpdateSideBtnRewardCount(const UpdateSideBtnRewardCountMsg& msg)
{
    ShowCounters(msg.RewardPlayCount, msg.RewardKillCount, msg.RewardAdCount);
}

// Common end of the set-up record and the later count updates. The ad count has no limit or gauge;
// it affects nothing but the picture.
void LobbyMainUI::ShowCounters(int playCount, int killCount, int adCount)
{
    ShowCounter(*_rewardPlayBtn, *_rewardPlayCountTxt, *_rewardPlayAmount, playCount, Constants::MAX_REWARD_PLAY_CNT);
    ShowCounter(*_rewardKillBtn, *_rewardKillCountTxt, *_rewardKillAmount, killCount, Constants::MAX_REWARD_KILL_CNT);
    // Any ad count above zero shows the free box, and zero or less the high box.
    _rewardAdImg->SetSprite(adCount > 0 ? _ad_FreeBoxSprite : _ad_HighBoxSprite);
}

void LobbyMainUI::OnUpdateRewardTime(const UpdateRewardTimeMsg& msg)
{
    // Zero and negative times both count as ready, so a countdown that overshoots still shows the
    // reward text.
    const bool isReady = msg.RewardAdTotalSecond <= 0;
    // Badge and timer text change here, but the button's interactable state does not, so this
    // method does not block clicks while time remains.
    ShowBadge(*_rewardAdBtn, isReady);
    _rewardAdTimerTxt->SetText(isReady ? Util::GetLocalizingText("get_reward")
                                       : Products::MinutesAndSeconds(msg.RewardAdTotalSecond));
}

void LobbyMainUI::OnChangeNimbraRegion(const ChangeNimbraRegionMsg& msg)
{
    // The region must be stored first, since ShowRegion reads it back from the launcher and would
    // otherwise show the old one.
    NimbraLauncher::SetRegion(msg.Region);
    ShowRegion();
}

void LobbyMainUI::ShowRegion()
{
    // The label is a localized text whose key is "region_" plus the launcher's code for the
    // region, so a new region needs a matching text.
    _regionTxt->SetText(
        Util::GetLocalizingText(fmt::format("region_{}", NimbraLauncher::RegionCode(NimbraLauncher::Region()))));
}

// Gives the cancelled session time to shut down.
void LobbyMainUI::OnClickBtnMatchingClose(const ClickBtnMatchingCloseMsg&)
{
    _gameStartBtn->SetInteractable(false);
    // Counterpart of the line above: without this call the cancelled search would leave the button
    // disabled.
    CallLater(RestartDelay, [this] { AbleGameStartBtn(); });
}
