/*
 * Runs the seats of a versus room, whose shared state tells how far each has come. A human's seat
 * goes from loaded map to own character to all characters: the map message sets the first state,
 * and each order from the master starts a routine that polls for characters and then sets the
 * next. A bot's seat keeps its hero on the device that spawned the character, and passes it on
 * from there.
 */
#include "match/session/NetworkRoomPlayer.h"

#include "base/Utf8.h"
#include "combat/NetworkCharacter.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"

namespace Velk::Mobile {
namespace {

std::string ToAscii(std::string_view text)
{
    std::string ascii;
    // Walks code points, not bytes, so a letter of several bytes becomes a single question mark:
    // "né" gives "n?".
    for (const char32_t character : Utf8::Decode(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

} // namespace

VELK_COMPONENT(NetworkRoomUser);
VELK_COMPONENT(NetworkRoomAI);

int TeamIdxOf(int playerID, eGameMode mode)
{
    // The remainder deals seats out in turn. With twelve seats, Team_2 gives six teams of two, so
    // 1 and 7 share team 1, and Team_3 gives four teams of three. In the default case a seat is
    // its own team.
    switch (mode) {
    case eGameMode::Team_2: return playerID % 6;
    case eGameMode::Team_3: return playerID % 4;
    case eGameMode::Team_5: return playerID % 2;
    default: return playerID;
    }
}

eRoomPlayerState NetworkRoomPlayer::RoomPlayerState() const
{
    return IsSpawned() ? static_cast<eRoomPlayerState>(int{RoomPlayerStateIdx}) : eRoomPlayerState::Wait;
}

void NetworkRoomPlayer::SyncCharacterInfoData(const CharacterInfoData& info)
{
    rpcSetCharacterData(ToAscii(info.ToJson()));
}

bool NetworkRoomPlayer::HasCharacter() const
{
    return std::ranges::any_of(
        Runner().FindAll<NetworkCharacter>(),
        [id = int{PlayerID}](const NetworkCharacter* character) { return character->PlayerID == id; });
}

void NetworkRoomPlayer::Spawned()
{
    GameDataModel& game = DataModelManager::Require<GameDataModel>();
    _characterInfoJson.clear();
    _teamIdx = TeamIdxOf(PlayerID, game.GameMode());
    if (PlayerID == Runner().LocalPlayer())
        game.TeamIdx = _teamIdx;
    OnSpawned();
    // Set last, so that whoever sees it finds the team already worked out.
    IsSpawn = true;
}

void NetworkRoomUser::OnSpawned()
{
    _wasToldToSpawn = _wasToldToWait = false;
    // A device reports its own map only, through the seat that it has authority over.
    if (HasStateAuthority())
        _subscriptions.Add(this, &NetworkRoomUser::OnCreateMapComplete);
}

void NetworkRoomUser::Despawned()
{
    NetworkRoomPlayer::Despawned();
    _subscriptions.Clear();
    StopRoutines();
}

void NetworkRoomUser::OnSpawnCharacterUser()
{
    if (!TakeOrder(eRoomPlayerState::MapLoadComplete, _wasToldToSpawn))
        return;
    NimbraLauncher::CreateNetworkCharacter(TeamIdx());
    SyncCharacterInfoData(*DataModelManager::Require<UserDataModel>().UserCharacters().CurrentCharacterInfo());
    StartRoutine(ReportOwnCharacter());
}

void NetworkRoomUser::OnWaitSpawnAI()
{
    if (TakeOrder(eRoomPlayerState::CompleteUserCharacterSpawn, _wasToldToWait))
        StartRoutine(ReportAllCharacters());
}

// An order is obeyed by the seat's owner, once, and only when it is due.
bool NetworkRoomUser::TakeOrder(eRoomPlayerState expected, bool& wasTaken) const
{
    // The flag is touched last, so an order that comes too early does not use up the one chance.
    return HasStateAuthority() && RoomPlayerState() == expected && !std::exchange(wasTaken, true);
}

Routine NetworkRoomUser::ReportOwnCharacter()
{
    co_await WaitSeconds(1);
    while (!HasCharacter())
        co_await WaitSeconds(0.5f);
    SetRoomPlayerStateIndex(eRoomPlayerState::CompleteUserCharacterSpawn);
}

Routine NetworkRoomUser::ReportAllCharacters()
{
    do
        co_await WaitSeconds(0.1f);
    while (!IsRoomComplete());
    SetRoomPlayerStateIndex(eRoomPlayerState::CompleteAICharacterSpawn);
}

// The master spawns the bots' seats right after its order, so by the first poll every place has a seat. Counting
// seats rather than the room's size means that nobody waits for the character of a player who has left since.
bool NetworkRoomUser::IsRoomComplete() const
{
    return Runner().FindAll<NetworkCharacter>().size() >= Runner().FindAll<NetworkRoomPlayer>().size();
}

void NetworkRoomAI::SpawnCharacterAI(const BattleStats& ranker, float statusScale)
{
    info = NimbraLauncher::CreateAICharacter(StateAuthority(), PlayerName, PlayerID, TeamIdx(), ranker, statusScale);
}

void NetworkRoomAI::SyncCharacterInfoData()
{
    // The hero is held only where SpawnCharacterAI ran, so an owner that did not spawn the
    // character sends nothing.
    if (HasStateAuthority() && info)
        NetworkRoomPlayer::SyncCharacterInfoData(*info);
}

void NetworkRoomAI::AuthorityGained()
{
    if (HasCharacter())
        SetRoomPlayerStateIndex(eRoomPlayerState::CompleteAICharacterSpawn);
}

} // namespace Velk::Mobile
