#pragma once

#include "match/Messages.h"
#include "match/map/Spawner.h"

#include <queue>

namespace Velk::Mobile {

// This device's own table of a versus match. It turns deaths and leavers into eliminations, one a frame, and decides
// the local player's result the moment that it is settled.
class GameInfoAdmin final : public Component {
public:
    void Enter();
    void Exit();

    const OrderedMap<int, PlayerInfo>& PlayerInfos() const { return _playerInfos; }
    // Null for an id that has no place; ids come from peers.
    PlayerInfo* GetPlayerInfo(int id) { return _playerInfos.Find(id); }

    // A place that has its rank keeps it.
    void SetRanking(int victimID, int attackerID);
    void AddKill(int id);
    void UsePotion(int id);
    void AddBoxCount(int id, eTileSpawnType type);

    // -1 for a kind that is no box.
    static int SpawntypeToItemcode(eTileSpawnType type);

private:
    void OnFrame() override;
    void CheckGameEnd(int removedID);
    void CheckRemainPlayers(int teamSize);
    void Decide(eGameResult result) const;

    OrderedMap<int, PlayerInfo> _playerInfos;
    std::vector<int> _idList;
    std::queue<int> _removeQue;
    int _localPlayerID = 0;
};

} // namespace Velk::Mobile
