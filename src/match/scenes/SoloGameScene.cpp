/*
 * Runs a versus match from arrival to the result popup, driven by messages. Entering starts the
 * sound, the UI and the connection check, while the tables and the zone begin only with the game
 * start message. Kills, boxes and potions are then written to the match table. The game end stores
 * the outcome and asks for the ending effect; when that is over, the local player's entry is
 * posted, the answer is applied to the models, and the popup opens. Leaving the session is a
 * separate step, taken from the lobby button or when there is no result to show.
 */
#include "backend/BackendManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "combat/Messages.h"
#include "core/badges/RedDotManager.h"
#include "core/elements/AScene.h"
#include "core/registries/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "match/DurationSystem.h"
#include "match/map/MagneticController.h"
#include "match/scenes/ResultPosting.h"
#include "match/session/NetworkRoomPlayer.h"
#include "match/table/BattleInfoAdmin.h"
#include "match/table/GameInfoAdmin.h"

class GameUI;
class ResultPopup;

// The battle of every versus mode. Each device keeps its own table of the match, and posts only its own result.
class SoloGameScene final : public AScene {
    void AddUIList() override { _uiList.Add<GameUI>(); }
    void AddPopupList() override { _popupList.Add<ResultPopup>(); }
    void OnLoadComplete() override { _magneticCtrl->Init(); }
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;

    void OnGameStart(const GameStartMsg&);
    void OnShowKillLog(const ShowKillLogMsg& msg);
    void OnGetBox(const GetBoxMsg& msg) { _gameInfoAdmin->AddBoxCount(msg.PlayerID, msg.BoxType); }
    void OnPotionCooldown(const PotionCooldownMsg& msg) { _gameInfoAdmin->UsePotion(msg.PlayerID); }
    void OnGameEnd(const GameEndMsg& msg);
    void OnEndingEffectComplete(const EndingEffectCompleteMsg&);
    void OnClickBtnGoToLobby(const ClickBtnGoToLobbyMsg&);

    void ShowResult(const GameResultPacket& packet, int gainedExp);
    Routine CheckConnection();

    Bound<Node> _fowGo{this, "_fowGo"};
    Bound<MagneticController> _magneticCtrl{this};
    Bound<GameInfoAdmin> _gameInfoAdmin{this};
    Bound<BattleInfoAdmin> _battleInfoAdmin{this};
    // Kept from OnGameEnd until ShowResult, because the ending effect and the backend's answer
    // both come in between.
    eGameResult _gameResult = eGameResult::None;
    int _localPlayerID = 0;
    // Set by the first kill whose attacker is found in the table, and cleared at game start so
    // that the next match can greet its own.
    bool _firstKillLog = false;
};

VELK_COMPONENT(SoloGameScene);

namespace {

eSoundName Ambience()
{
    switch (Models::Game().CurrentMapThema) {
    case eMapThema::Ice: return eSoundName::Ambience_Ice;
    case eMapThema::Jungle: return eSoundName::Ambience_Jungle;
    default: return eSoundName::Ambience_Dungeon;
    }
}

// The master starts the battle once every device has said so.
void ReportArrival()
{
    if (const Online::SessionRunner* runner = NimbraLauncher::Runner())
        for (NetworkRoomUser* seat : runner->FindAll<NetworkRoomUser>())
            if (seat->HasStateAuthority())
                seat->SetRoomPlayerStateIndex(eRoomPlayerState::ChangeSceneComplete);
}

float GoldBonusPercent(const CharacterInfoData& hero)
{
    // The lookup runs on a copy, so whatever indexing does to the totals, the const hero stays as
    // it is.
    OptionTotals totals = hero.OptionValues;
    return totals[eOptionCategory::GameResult][ToInt(eGameResultOptionKind::GoldBonus)];
}

// Fields named Next replace the stored value, while those named Add are added to it, so applying
// the same packet twice would count trophies, kills and wealth double.
void ApplyToAccount(const GameResultPacket& packet)
{
    UserInfoData& user = Models::User().UserInfo();
    // Must come before the level is overwritten below: with a stored level of 4 and a packet level
    // of 5 the flag is set, but after the assignment both would be 5. UpdateQuestData reads the
    // flag later.
    if (packet.NextUserLevel > user.Level)
        Models::Game().IsTierUp = true;
    user.Level = packet.NextUserLevel;
    user.CurrTrophy += packet.AddTrophy;
    user.BattlepassTrophy += packet.AddTrophy;
    user.TotalKill += packet.AddKill;
    user.TotalWin = packet.NextTotalWin;
    user.TotalPlayCount = packet.NextTotalPlayCount;
    user.TotalTeamPlayCount = packet.NextTotalTeamPlayCount;
    user.TotalTeamPlayWin = packet.NextTotalTeamPlayWin;
    user.RewardPlayCount = packet.NextRewardPlayCnt;
    user.RewardKillCount = packet.NextRewardKillCnt;
    Models::User().AddWealth(eWealthID::Gold, packet.AddGold, true);
    Models::User().AddWealth(eWealthID::Diamond, packet.AddDia, true);
}

void ApplyToHero(const GameResultPacket& packet)
{
    CharacterInfoData& hero = Models::CurrentHero();
    hero.Exp = packet.NextExp;
    hero.Level = packet.NextCharacterLevel;
    hero.BonusStatusPoint += packet.AddBonusPoint;
}

void ApplyToBag(const PlayerInfo& player, const GameResultPacket& packet)
{
    // Entries with a count of zero or less create no item. Used potions are taken off here as
    // well, once for the whole match.
    for (const auto& [itemCode, count] : packet.AddBoxCountDic)
        if (count > 0)
            Models::User().AddGeneralItem(Models::Items().CreateGeneralItem(itemCode, count));
    if (player.UsePotionCount > 0)
        Models::User().SubGeneralItem(Constants::HEALPOTION_CODE, player.UsePotionCount);
}

// Needs the models to hold the new values already, since the level quests read the character list
// and the account level from them. Sending comes last, so that it follows all the checks.
void UpdateQuestData(const PlayerInfo& player, const CountByItemCode& boxes)
{
    QuestAdmin& quests = Models::Quests().QuestAdmin();
    quests.CheckPlayQuest(Models::Game().GameMode());
    quests.CheckRankingQuest(Models::Game().GameMode(), player.Ranking);
    quests.CheckPotionQuest(player.UsePotionCount);
    quests.CheckKillQuest(player.KillCnt);
    quests.AddBox(std::map<int, int>(boxes.begin(), boxes.end()));
    quests.CheckCharacterLevelUpQuest(Models::User().UserCharacters().CharacterList());
    if (Models::Game().IsTierUp)
        quests.CheckAccountLevelUpQuest(Models::User().UserInfo().Level);
    Models::Quests().SendQuestDataToBackend();
}

// The order matters: account, hero and bag are brought up to date first, and the quests are then
// checked against them.
void ApplyResult(const PlayerInfo& player, const GameResultPacket& packet)
{
    ApplyToAccount(packet);
    ApplyToHero(packet);
    ApplyToBag(player, packet);
    UpdateQuestData(player, packet.AddBoxCountDic);
    if (!packet.AddBoxCountDic.empty())
        RedDotManager::ChangeRedDot(eRedDotType::InventoryUI, true);
    if (packet.AddBonusPoint > 0)
        RedDotManager::ChangeRedDot(eRedDotType::CharacterUI, true);
}

} // namespace

void SoloGameScene::AddMessage()
{
    Listen(&SoloGameScene::OnGameStart, &SoloGameScene::OnShowKillLog, &SoloGameScene::OnGetBox,
           &SoloGameScene::OnPotionCooldown, &SoloGameScene::OnGameEnd, &SoloGameScene::OnEndingEffectComplete,
           &SoloGameScene::OnClickBtnGoToLobby);
}

void SoloGameScene::OnEnter()
{
    SoundManager::SetMute(false);
    SoundManager::PlaySoundBGM(Ambience(), true);
    _fowGo->SetActive(Models::Game().GameMode() != eGameMode::Team_5);
    UIManager::EnterUI<GameUI>();
    NimbraLauncher::CreateNetworkInputController();
    ReportArrival();
    Models::Game().IsPlayGame = true;
    StartRoutine(CheckConnection());
    AnalyticsManager::LogEvent(eEventID::enter_scene_7_ingame_start);
}

void SoloGameScene::OnExit()
{
    // Stopped first, so that the connection check cannot raise its popup while the scene is being
    // taken down.
    StopRoutines();
    Message::Send(EnterVibrationMsg{.VibrationType = eVibrationType::GameEnd});
    SoundManager::StopBGMSoundAll();
    UIManager::ExitUI<GameUI>();
    PopupManager::ExitPopup<ResultPopup>();
    _gameInfoAdmin->Exit();
}

void SoloGameScene::OnGameStart(const GameStartMsg&)
{
    _firstKillLog = false;
    _gameInfoAdmin->Enter();
    _battleInfoAdmin->Enter();
    _magneticCtrl->Enter();
}

// The banner greets the first kill of the match, and every further kill of someone who already has one.
void SoloGameScene::OnShowKillLog(const ShowKillLogMsg& msg)
{
    // A death by the zone ranks the victim with KilledByZone in place of an attacker's ID. It adds
    // no kill, shows no banner and leaves the first kill still to be greeted.
    if (msg.IsMagnetic)
        return _gameInfoAdmin->SetRanking(msg.VictimPlayerID, PlayerInfo::KilledByZone);

    // Counted before the entry is read below, so KillCnt already includes this kill.
    _gameInfoAdmin->AddKill(msg.AttackPlayerID);
    _gameInfoAdmin->SetRanking(msg.VictimPlayerID, msg.AttackPlayerID);
    const PlayerInfo* attacker = _gameInfoAdmin->GetPlayerInfo(msg.AttackPlayerID);
    // If A kills first, the count is 1 and the flag is unset, so the banner shows. B's first kill
    // then has count 1 with the flag set and stays silent, while A's second has count 2 and shows.
    // An attacker missing from the table returns before the flag is set.
    if (!attacker || (attacker->KillCnt < 2 && _firstKillLog))
        return;
    _firstKillLog = true;
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killCharID = msg.AttackerCharacterID,
                                                   .killID = msg.AttackerName,
                                                   .killCnt = attacker->KillCnt,
                                                   .dieCharID = msg.VictimCharacterID,
                                                   .dieID = msg.VictimName}});
}

// After a loss the others fight on, so the zone keeps shrinking.
void SoloGameScene::OnGameEnd(const GameEndMsg& msg)
{
    if (msg.GameResult == eGameResult::Win)
        _magneticCtrl->Exit();
    _battleInfoAdmin->Exit();
    DurationSystem::StopAllForce();
    _gameResult = msg.GameResult;
    _localPlayerID = msg.PlayerID;
    SoundManager::StopSoundBGM(Ambience(), true);
    // The match goes on to its result only when the effect reports back, in
    // OnEndingEffectComplete.
    Message::Send(EndingEffectRequestMsg{});
}

void SoloGameScene::OnEndingEffectComplete(const EndingEffectCompleteMsg&)
{
    const PlayerInfo* player = _gameInfoAdmin->GetPlayerInfo(_localPlayerID);
    // Without an entry for the local player, or with a ranking of 0, nothing is posted and the
    // session is left at once, with no popup.
    if (!player || player->Ranking == 0)
        return NimbraLauncher::LeaveSession();

    // What has been stored reaches the models even if the scene is gone by the time the answer comes.
    const auto onPosted = [scene = Ref(this), posted = *player](const GameResultPacket& packet) {
        if (packet.PacketState == ePacketState::Error)
            return LeaveWithUnsavedResult();
        // Has to be taken before ApplyResult, which sets the hero's Exp to NextExp. Going from 120
        // to 150 gives 30 here, but would give 0 one line later.
        const int gainedExp = packet.NextExp - Models::CurrentHero().Exp;
        ApplyResult(posted, packet);
        if (scene)
            scene->ShowResult(packet, gainedExp);
    };
    // The callback holds its own copy of the player's entry, so applying the answer does not
    // depend on the match table still being there.
    BackendManager::Instance()->GameResult(*player, GoldBonusPercent(player->CurrCharacterInfo), onPosted);
}

void SoloGameScene::OnClickBtnGoToLobby(const ClickBtnGoToLobbyMsg&)
{
    // Ends the connection check before the session goes, so that leaving on purpose is not
    // reported as a lost connection.
    StopRoutines();
    NimbraLauncher::LeaveSession();
}

void SoloGameScene::ShowResult(const GameResultPacket& packet, int gainedExp)
{
    Message::Send(InitResultPopupMsg{.GameResult = _gameResult,
                                     .Exp = gainedExp,
                                     .Trophy = packet.AddTrophy,
                                     .Gold = packet.AddGold,
                                     .Dia = packet.AddDia,
                                     .PlayerID = _localPlayerID,
                                     .AddBoxCountDic = packet.AddBoxCountDic,
                                     .PlayerInfos = _gameInfoAdmin->PlayerInfos()});
    SoundManager::PlaySound2D(_gameResult == eGameResult::Win ? eSoundName::Battle_Victory : eSoundName::Battle_Lose);
    Screen::AllowRotation(false);
    PopupManager::EnterPopup<ResultPopup>();
}

// Looks every three seconds until StopRoutines ends it, so a lost session may go unnoticed for
// about that long. It stays quiet during a scene change, too, when a missing runner need not mean
// a lost connection.
Routine SoloGameScene::CheckConnection()
{
    for (;;) {
        co_await WaitSeconds(3);
        // On its way back the launcher tells the player itself, once the lobby is shown.
        if (!NimbraLauncher::Runner() && !NimbraLauncher::IsReturningToLobby() && !SceneManager::IsChanging())
            Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alertid_error"),
                                            .Info = Util::GetLocalizingText("error_disconnect_gotolobby"),
                                            .OkEvent = NimbraLauncher::ReturnToLobby});
    }
}
