#pragma once

#include "core/Subscriptions.h"
#include "match/map/Messages.h"
#include "match/session/NimbraLauncher.h"
#include "online/session/NetComponent.h"

namespace Velk::Mobile {

VELK_ENUM(eRoomPlayerState, Wait, MapLoadComplete, CompleteUserCharacterSpawn, CompleteAICharacterSpawn,
          ChangeSceneComplete);

constexpr int MaxRoomSize = 12;

int TeamIdxOf(int playerID, eGameMode mode);

// A seat: one place of a versus room, which carries its name, tier, team and hero from the matching into the battle.
class NetworkRoomPlayer : public Online::NetComponent {
public:
    Replicated<std::string> PlayerName{this};
    Replicated<int> PlayerID{this, Range{0, MaxRoomSize - 1}};
    Replicated<int> PlayerTier{this, Range{0, 99}};
    Replicated<int> RoomPlayerStateIdx{this, Online::RangeOf<eRoomPlayerState>()};
    Replicated<int> BattlepowerRankerID{this, Range{0, MaxRoomSize - 1}};

    RemoteCall<std::string> rpcSetCharacterData{this, &NetworkRoomPlayer::OnSetCharacterData, eCaller::Authority};

    eRoomPlayerState RoomPlayerState() const;
    void SetRoomPlayerStateIndex(eRoomPlayerState state) { RoomPlayerStateIdx = ToInt(state); }

    void SyncCharacterInfoData(const CharacterInfoData& info);
    const std::string& CharacterInfoJson() const { return _characterInfoJson; }
    int TeamIdx() const { return _teamIdx; }

    // Whether the seat has appeared on this device.
    bool IsSpawn = false;

protected:
    virtual void OnSpawned() {}
    void Despawned() override { IsSpawn = false; }

    bool HasCharacter() const;

private:
    void Spawned() final;
    void OnSetCharacterData(const std::string& json) { _characterInfoJson = json; }

    std::string _characterInfoJson;
    int _teamIdx = 0;
};

// A human's seat. It carries out the master's orders on its owner's device and reports how far that device has come.
class NetworkRoomUser final : public NetworkRoomPlayer {
public:
    RemoteCall<> rpcSpawnCharacterUser{this, &NetworkRoomUser::OnSpawnCharacterUser, eCaller::Host};
    RemoteCall<> rpcWaitSpawnAI{this, &NetworkRoomUser::OnWaitSpawnAI, eCaller::Host};

private:
    void OnSpawned() override;
    void Despawned() override;

    void OnCreateMapComplete(const CreateMapCompleteMsg&)
    {
        SetRoomPlayerStateIndex(eRoomPlayerState::MapLoadComplete);
    }
    void OnSpawnCharacterUser();
    void OnWaitSpawnAI();
    bool TakeOrder(eRoomPlayerState expected, bool& wasTaken) const;

    Routine ReportOwnCharacter();
    Routine ReportAllCharacters();
    bool IsRoomComplete() const;

    Subscriptions _subscriptions;
    bool _wasToldToSpawn = false;
    bool _wasToldToWait = false;
};

// A bot's seat, which the master spawns for each free place.
class NetworkRoomAI final : public NetworkRoomPlayer {
public:
    Replicated<float> StatusScale{this, Range{0, 10}};

    void SpawnCharacterAI(const BattleStats& ranker, float statusScale);
    void SyncCharacterInfoData();

private:
    void OnSpawned() override { info = nullptr; }
    void AuthorityGained() override;

    CharacterInfoPtr info;
};

} // namespace Velk::Mobile
