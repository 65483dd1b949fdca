/*
 * Leads a session from waiting for players to the start of play. The device with state authority
 * runs LeadStates, which does the work of each state and then writes the replicated index; the
 * change callback copies that index into _currState on each device. FollowStates waits on
 * _currState and reacts locally by baking the navigation mesh, changing the scene and starting the
 * game. The routines compare states by order, so the enum must keep its sequence.
 */
#include "match/session/NetworkMatching.h"

#include "backend/analytics/AnalyticsManager.h"
#include "combat/NetworkCharacter.h"
#include "core/registries/SceneManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/AIDataModel.h"
#include "data/player/UserDataModel.h"
#include "engine/scene/Engine.h"
#include "match/Messages.h"
#include "match/session/NetworkRoomPlayer.h"
#include "match/session/NetworkSpawnerAdmin.h"

namespace Velk::Mobile {
namespace {

constexpr float SeatPollSeconds = 0.1f;

// The first bot is a little stronger than the strongest player, and each further one a little weaker.
float BotScale(int index) { return 1.2f - 0.1f * static_cast<float>(index); }

} // namespace

VELK_COMPONENT(NetworkMatching);

void NetworkMatching::Spawned()
{
    _currState = eSessionState::WaitForUser;
    _rankerCharacter = {};
    // Remembered now, because OnPlayerLeft has to recognise this player after authority may have
    // moved on.
    _master = StateAuthority();

    const std::optional<std::string> mapPath = NimbraLauncher::SessionMapPath();
    // Without a map path or a spawner no match can be built, so the device leaves before it
    // subscribes, spawns a seat or starts a routine.
    if (!mapPath || !Runner().FindFirst<NetworkSpawnerAdmin>())
        return NimbraLauncher::LeaveSession();

    if (HasStateAuthority())
        Runner().SetOpen(true);
    Runner().PlayerLeft.Add(this, &NetworkMatching::OnPlayerLeft);
    Message::Send(CreateMapRequestMsg{.MapPath = *mapPath});
    CreateNetworkRoomUser();
    // Runs on the master too, next to LeadStates, so the master takes the same local steps as the
    // other devices.
    StartRoutine(FollowStates());
    if (HasStateAuthority())
        StartRoutine(LeadStates());
    Message::Send(AbleCloseBtnMsg{});
    AnalyticsManager::LogEvent(eEventID::enter_scene_5_matching_start);
}

void NetworkMatching::Tick()
{
    // The clock runs only in the first state and stops at the limit, where WaitForUser picks it
    // up. Only the authority writes it; the others receive the value.
    if (HasStateAuthority() && SessionStateIndex == 0 && WaitTime < MaxWaitTime)
        WaitTime += Engine::FixedDeltaTime;
}

void NetworkMatching::Despawned()
{
    StopRoutines();
    Runner().PlayerLeft.Remove(this);
}

void NetworkMatching::OnChangeSessionState(int index) { _currState = static_cast<eSessionState>(index); }

// Nobody else can finish what the master began.
void NetworkMatching::OnPlayerLeft(Online::PlayerId player)
{
    // Once the match is playing, the master's departure no longer ends the session here.
    if (player == _master && SessionStateIndex != ToInt(eSessionState::Playing))
        NimbraLauncher::LeaveSession();
}

Routine NetworkMatching::FollowStates()
{
    // Tests for a later state rather than an exact one, so a device that sees the index jump past
    // a state still continues. Baking waits until the master has left WaitForMapLoad, which
    // happens after every seat has reported its map loaded.
    co_await WaitUntil([this] { return _currState > eSessionState::WaitForMapLoad; });
    Message::Send(BakeMapNavMeshMsg{});

    co_await WaitUntil([this] { return _currState >= eSessionState::WaitForChangeScene; });
    AnalyticsManager::LogEvent(eEventID::enter_scene_6_matching_complete);
    SceneManager::ChangeScene(eSceneName::SoloGameScene);

    co_await WaitUntil([this] { return _currState == eSessionState::Playing; });
    Message::Send(GameStartMsg{});
}

Routine NetworkMatching::LeadStates()
{
    co_await WaitForUser();
    co_await AdvanceTo(eSessionState::WaitForMapLoad);
    co_await WaitForSeats(eRoomPlayerState::MapLoadComplete);
    co_await AdvanceTo(eSessionState::WaitForUserCharacterSpawn);
    co_await WaitForUserCharacterSpawn();
    co_await AdvanceTo(eSessionState::WaitForAICharacterSpawn);
    co_await WaitForAICharacterSpawn();
    co_await AdvanceTo(eSessionState::WaitForChangeScene);
    co_await WaitForSeats(eRoomPlayerState::ChangeSceneComplete);
    co_await AdvanceTo(eSessionState::Playing);
}

// The pause lets the seat of a player who joined at the last moment arrive.
Routine NetworkMatching::WaitForUser()
{
    co_await WaitUntil([this] { return WaitTime >= MaxWaitTime; });
    // Closed before the pause, so the set of seats can settle before the later steps count them.
    Runner().SetOpen(false);
    Runner().SetVisible(true);
    co_await WaitSeconds(1.5f);
}

Routine NetworkMatching::WaitForUserCharacterSpawn()
{
    for (NetworkRoomUser* seat : Runner().FindAll<NetworkRoomUser>())
        seat->rpcSpawnCharacterUser();
    co_await WaitForSeats(eRoomPlayerState::CompleteUserCharacterSpawn, SeatPollSeconds);
    // Runs before any bot exists, so only the players' characters are compared.
    ChooseRanker();
}

Routine NetworkMatching::WaitForAICharacterSpawn()
{
    std::vector<int> humanIDs;
    for (NetworkRoomUser* seat : Runner().FindAll<NetworkRoomUser>()) {
        // Sent to every human seat even if no bots are needed, since the wait at the end expects
        // the matching state from all of them.
        seat->rpcWaitSpawnAI();
        humanIDs.push_back(seat->PlayerID);
    }
    // A full session returns 0 or less and skips the bots altogether.
    if (CreateNetworkRoomAI(humanIDs) > 0) {
        co_await WaitSeconds(SeatPollSeconds);
        for (int index = 0; NetworkRoomAI * seat : Runner().FindAll<NetworkRoomAI>())
            seat->SpawnCharacterAI(_rankerCharacter, BotScale(index++));
    }
    co_await WaitForSeats(eRoomPlayerState::CompleteAICharacterSpawn, SeatPollSeconds);
    for (NetworkRoomAI* seat : Runner().FindAll<NetworkRoomAI>())
        seat->SyncCharacterInfoData();
}

// Only the human seats count, and only those that are still there.
Routine NetworkMatching::WaitForSeats(eRoomPlayerState state, float pollSeconds)
{
    const auto isThere = [state](const NetworkRoomUser* seat) {
        return seat->IsSpawn && seat->RoomPlayerState() == state;
    };
    // The seats are looked up again on each poll, so one that has left stops holding up the rest;
    // with no seats at all the wait ends at once. The state must match exactly, so a seat that had
    // already moved on would not count. With the default of 0 no extra delay is asked for between
    // polls.
    while (!std::ranges::all_of(Runner().FindAll<NetworkRoomUser>(), isThere))
        co_await WaitSeconds(pollSeconds);
}

Routine NetworkMatching::AdvanceTo(eSessionState state)
{
    SessionStateIndex = ToInt(state);
    // Waits for the callback to bring the new state back, so the next step starts with _currState
    // already up to date.
    co_await WaitUntil([this, state] { return _currState == state; });
}

void NetworkMatching::CreateNetworkRoomUser()
{
    const UserInfoData& user = DataModelManager::Require<UserDataModel>().UserInfo();
    const Online::PlayerId self = Runner().LocalPlayer();
    // The lambda captures locals by reference, so it is valid only while this call runs.
    Runner().Spawn<NetworkRoomUser>("Prefabs/Network/NetworkRoomUser", {.InputAuthority = self},
                                    [&](NetworkRoomUser& seat) {
                                        seat.PlayerName = user.PlayerName;
                                        // Levels start one higher than tiers here: level 1 becomes
                                        // tier 0.
                                        seat.PlayerTier = user.Level - 1;
                                        seat.PlayerID = self;
                                    });
}

int NetworkMatching::CreateNetworkRoomAI(const std::vector<int>& humanIDs)
{
    const int count = NimbraLauncher::MaxPlayerCount() - static_cast<int>(humanIDs.size());
    if (count <= 0)
        return count;

    const std::vector<std::string> names = DataModelManager::Require<AIDataModel>().SetNotRepeatAIName(count);
    auto name = names.begin();
    // Bots take the lowest ids that no human holds: with 4 places and humans 0 and 2, they get 1
    // and 3. Running out of names also ends the loop, so a human id outside the range does not
    // lead to a bot too many: humans 0 and 5 give bots 1 and 2.
    for (int id = 0; id < NimbraLauncher::MaxPlayerCount() && name != names.end(); ++id) {
        if (std::ranges::count(humanIDs, id) > 0)
            continue;
        Runner().Spawn<NetworkRoomAI>("Prefabs/Network/NetworkRoomAI", {.InputAuthority = StateAuthority()},
                                      [&](NetworkRoomAI& seat) {
                                          seat.PlayerName = *name++;
                                          seat.PlayerTier = Engine::GetRandom().Range(0, 10);
                                          seat.PlayerID = id;
                                      });
    }
    return count;
}

void NetworkMatching::ChooseRanker()
{
    // Starting at 0 with a strict comparison means that the first of two equals wins. If no
    // character has positive power, the ranker keeps the default stats from Spawned.
    float bestPower = 0;
    for (const NetworkCharacter* character : Runner().FindAll<NetworkCharacter>()) {
        const float power = Util::GetBattlePower(character->Hp, character->Atk, character->AtkSpd);
        if (power <= bestPower)
            continue;
        bestPower = power;
        _rankerCharacter = {.Hp = character->Hp,
                            .Atk = character->Atk,
                            .AtkSpd = character->AtkSpd,
                            .CriticalPercent = character->CriticalPercent,
                            .AtkRange = character->AtkRange,
                            .SightRange = character->SightRange};
    }
}

} // namespace Velk::Mobile
