/*
 * Runs the survival mode as a chain of states, each a routine that RunGame awaits before it picks
 * the next. Loading asks for the map and creates the player's character; Init waits for that map,
 * bakes it and starts the game. Wait and Play then alternate, one pass for each wave, until the
 * player falls, gives up or clears the last wave. End plays the ending effect and then shows the
 * result, posting it first if a wave was cleared. State changes go through SetGameState, and a
 * lost session ends the loop.
 */
#include "backend/BackendManager.h"
#include "combat/NetworkCharacter.h"
#include "core/elements/AScene.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/AIDataModel.h"
#include "engine/device/Input.h"
#include "match/Messages.h"
#include "match/map/Messages.h"
#include "match/scenes/ResultPosting.h"
#include "match/session/NimbraLauncher.h"

class SurvivalResultPopup;
class SurvivalUI;

// The player alone against wave after wave. The session is a closed room of one, there only to run the characters.
class SurvivalScene final : public AScene {
    enum class eGameState { Init, Wait, Play, End };

    void AddUIList() override { _uiList.Add<SurvivalUI>(); }
    void AddPopupList() override { _popupList.Add<SurvivalResultPopup>(); }
    void OnLoadComplete() override;
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;
    void OnFrame() override;

    void OnCreateMapComplete(const CreateMapCompleteMsg&) { _isMapLoaded = true; }
    void OnWaitDirectionComplete(const WaitDirectionCompleteMsg&) { _isWaitDirectionComplete = true; }
    void OnEndingEffectComplete(const EndingEffectCompleteMsg&) { _isEndEffectComplete = true; }

    void SetGameState(eGameState state);
    Routine RunGame();
    Routine Init();
    Routine Wait();
    Routine Play();
    Routine End();

    void SpawnEnemy(const SurvivalAIInfoData& wave, int grade);
    void CheckWave();
    void ClearEnemies();
    void PostResult();
    void ShowResult() const;
    // The current wave does not count until it is beaten: during wave 6 this gives 5. Before the
    // first wave _wave is 0, and the lower bound keeps the result at 0 instead of -1.
    int ClearedWaves() const { return std::max(_wave - 1, 0); }

    static constexpr int _max_wave = 100;

    SurvivalRewardInfoData _currTotalRewardInfo;
    eGameState _currState = eGameState::Init;
    std::vector<Ref<NetworkCharacter>> _enemyList;
    Ref<NetworkCharacter> _user;
    int _wave = 0;
    // Raised by SetGameState and lowered by RunGame before each state, so that Play can tell that
    // it has to stop.
    bool _isNewState = false;
    bool _isMapLoaded = false;
    bool _isWaitDirectionComplete = false;
    bool _isEndEffectComplete = false;
    Subscriptions _whileLoaded;
};

VELK_COMPONENT(SurvivalScene);

namespace {

constexpr int FewestWavesForQuests = 5;

const SurvivalDataModel& Waves() { return DataModelManager::Require<SurvivalDataModel>(); }

// Factor on an enemy's health and attack: 100 health becomes 120 at grade 1 and 150 at grade 2,
// and stays 100 at any other grade.
float GetStatusIncrease(int grade) { return grade == 1 ? 1.2f : grade == 2 ? 1.5f : 1.0f; }

// A reference that has gone empty counts as fallen, so an enemy that vanished cannot hold up its
// wave, and a missing player ends the run.
bool HasFallen(const Ref<NetworkCharacter>& character)
{
    return !character || character->CurrState() == eCharacterState::Die;
}

void ApplyResult(const SurvivalGameResultPacket& packet)
{
    UserDataModel& user = Models::User();
    // Gold and diamonds are set, since the packet carries their totals, while the abrasive is an
    // amount to add.
    user.SetWealth(eWealthID::Gold, packet.TotalGold, false);
    user.SetWealth(eWealthID::Diamond, packet.TotalDiamond, false);
    user.AddGeneralItem(Models::Items().CreateGeneralItem(Constants::ABRASIVE, packet.AddAbrasive));
}

} // namespace

void SurvivalScene::OnLoadComplete()
{
    const std::optional<std::string> mapPath = NimbraLauncher::SessionMapPath();
    if (!mapPath)
        return NimbraLauncher::LeaveSession();
    // Subscribed before the request is sent, so that the answer cannot be missed. AddMessage
    // therefore leaves this handler out.
    _whileLoaded.Add(this, &SurvivalScene::OnCreateMapComplete);
    Message::Send(CreateMapRequestMsg{.MapPath = *mapPath});
    // A character takes its side as it appears, which may be before this scene is entered.
    Models::Game().TeamIdx = 0;
    _user = NimbraLauncher::CreateNetworkCharacter();
}

void SurvivalScene::AddMessage()
{
    Listen(&SurvivalScene::OnWaitDirectionComplete, &SurvivalScene::OnEndingEffectComplete);
}

void SurvivalScene::OnEnter()
{
    SoundManager::SetMute(false);
    Models::Game().IsPlayGame = true;
    UIManager::EnterUI<SurvivalUI>();
    NimbraLauncher::CreateNetworkInputController();
    // The flag for the loaded map is not reset with these, as the map may have arrived before the
    // scene is entered, and Init would then wait forever.
    _isNewState = _isWaitDirectionComplete = _isEndEffectComplete = false;
    StartRoutine(RunGame());
}

void SurvivalScene::OnExit()
{
    if (ClearedWaves() >= FewestWavesForQuests) {
        Models::Quests().QuestAdmin().CheckClearWaveQuest(ClearedWaves());
        Models::Quests().SendQuestDataToBackend();
    }
    StopRoutines();
    if (_user && NimbraLauncher::Runner())
        _user->Despawn();
    ClearEnemies();
    UIManager::ExitUI<SurvivalUI>();
    PopupManager::ExitPopup<SurvivalResultPopup>();
}

// Once the run is over there is nothing left to give up, and the result screen leads to the lobby.
void SurvivalScene::OnFrame()
{
    if (_currState != eGameState::End && Input::WasBackPressed())
        Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alert"),
                                        .Info = Util::GetLocalizingText("alert_gotolobby"),
                                        .ButtonType = eCheckPopupBtnType::OkCancel,
                                        .OkEvent = Guard([this] { SetGameState(eGameState::End); })});
}

// Nothing leads out of End, so giving up is final whatever was under way.
void SurvivalScene::SetGameState(eGameState state)
{
    // When the player gives up during Init or Wait, that routine still runs to its end, and its
    // own call here then leaves End in place.
    _isNewState = true;
    if (_currState != eGameState::End)
        _currState = state;
}

// Without a session the launcher is already on its way to the lobby.
Routine SurvivalScene::RunGame()
{
    while (NimbraLauncher::Runner()) {
        // Must be lowered before the state runs: the change to Play has just raised it, and Play
        // would otherwise stop before its first enemy.
        _isNewState = false;
        switch (_currState) {
        case eGameState::Init: co_await Init(); break;
        case eGameState::Wait: co_await Wait(); break;
        case eGameState::Play: co_await Play(); break;
        case eGameState::End: co_await End(); co_return;
        }
    }
}

Routine SurvivalScene::Init()
{
    co_await WaitSeconds(1);
    co_await WaitUntil([this] { return _isMapLoaded; });
    // The session may have gone during the waits. The state is left as it is, and the loop in
    // RunGame ends by itself.
    if (!NimbraLauncher::Runner())
        co_return;
    Message::Send(BakeMapNavMeshMsg{});
    Message::Send(GameStartMsg{});
    SetGameState(eGameState::Wait);
}

Routine SurvivalScene::Wait()
{
    ClearEnemies();
    // After wave 100 is beaten the counter becomes 101, which ends the run with 100 cleared waves.
    if (++_wave > _max_wave) {
        SetGameState(eGameState::End);
        co_return;
    }
    Message::Send(SetWaveTxtMsg{.CurWave = _wave});
    co_await WaitUntil([this] { return _isWaitDirectionComplete; });
    // Lowered after use, so that the next wave waits for a direction message of its own.
    _isWaitDirectionComplete = false;
    SetGameState(eGameState::Play);
}

Routine SurvivalScene::Play()
{
    const auto isOver = [this] { return _isNewState || !NimbraLauncher::Runner(); };
    const SurvivalAIInfoData& wave = Waves().GetSpawnInfo(_wave);
    // The position in the array is the grade: counts of 3, 2 and 1 give three enemies of grade 0,
    // two of grade 1 and one of grade 2, a second apart. CheckWave starts only after this loop, so
    // a wave cannot count as cleared while enemies are still to come.
    for (int grade = 0; const int count : wave.ArrSpawnCount) {
        for (int spawned = 0; spawned < count && !isOver(); ++spawned) {
            SpawnEnemy(wave, grade);
            co_await WaitSeconds(1);
        }
        ++grade;
    }
    while (!isOver()) {
        CheckWave();
        // Asked again because CheckWave may just have changed the state, and the next one then
        // starts without waiting a frame.
        if (!isOver())
            co_await NextFrame();
    }
}

Routine SurvivalScene::End()
{
    Message::Send(GameEndMsg{});
    Message::Send(EndingEffectRequestMsg{});
    co_await WaitUntil([this] { return _isEndEffectComplete; });
    // Without a cleared wave no reward has been added, so there is nothing to post.
    if (ClearedWaves() == 0)
        ShowResult();
    else
        PostResult();
}

// The player is 0, and each wave numbers its enemies from 1.
void SurvivalScene::SpawnEnemy(const SurvivalAIInfoData& wave, int grade)
{
    const CharacterInfoPtr hero = DataModelManager::Require<AIDataModel>().CreateAICharacter(eCharacterID::Ridav, 1);
    hero->OptionValues.clear();
    hero->Status[eCharacterStatusID::Hp].Value = GetStatusIncrease(grade) * static_cast<float>(wave.HpValue);
    hero->Status[eCharacterStatusID::Attack].Value = GetStatusIncrease(grade) * static_cast<float>(wave.AtkValue);

    // The list's size gives the number, so the first enemy gets 1. A failed creation adds nothing
    // to the list, and the next enemy takes the same number.
    NetworkCharacter* enemy = NimbraLauncher::CreateAICharacter(static_cast<int>(_enemyList.size()) + 1, *hero, grade);
    if (!enemy)
        return;
    Message::Send(RegisterMarkerMsg{.Target = enemy->GetNode()});
    _enemyList.emplace_back(enemy);
}

void SurvivalScene::CheckWave()
{
    for (const Ref<NetworkCharacter>& enemy : _enemyList)
        if (enemy && HasFallen(enemy))
            Message::Send(RemoveMarkerMsg{.Transform = enemy->GetNode()});

    // The player is checked first, so falling together with the last enemy ends the run without
    // that wave's reward. An empty enemy list counts as all fallen. The reward is added once, as
    // the change to Wait ends Play.
    if (HasFallen(_user)) {
        SetGameState(eGameState::End);
    } else if (std::ranges::all_of(_enemyList, HasFallen)) {
        _currTotalRewardInfo.AddReward(Waves().GetRewardInfo(_wave));
        SetGameState(eGameState::Wait);
    }
}

void SurvivalScene::ClearEnemies()
{
    Message::Send(ClearMarkerMsg{});
    // The list is emptied as the loop takes it over, which also restarts the numbering for the
    // next wave. Enemies are despawned only while there is a session.
    for (const Ref<NetworkCharacter>& enemy : std::exchange(_enemyList, {}))
        if (enemy && NimbraLauncher::Runner())
            enemy->Despawn();
}

// What has been stored reaches the models even if the scene is gone by the time the answer comes.
void SurvivalScene::PostResult()
{
    const auto onPosted = [scene = Ref(this)](const SurvivalGameResultPacket& packet) {
        if (packet.PacketState == ePacketState::Error)
            return LeaveWithUnsavedResult();
        ApplyResult(packet);
        if (scene)
            scene->ShowResult();
    };
    // Sends the rewards summed over all cleared waves in one request, not wave by wave.
    BackendManager::Instance()->SurvivalGameResult(_currTotalRewardInfo, onPosted);
}

void SurvivalScene::ShowResult() const
{
    Screen::AllowRotation(false);
    Message::Send(InitSurvivalResultPopupMsg{.Wave = ClearedWaves(), .RewardInfo = _currTotalRewardInfo});
    PopupManager::EnterPopup<SurvivalResultPopup>();
}
