#pragma once

#include "core/ManagerSingleton.h"
#include "data/characters/CharacterInfoData.h"
#include "online/session/SessionRunner.h"

namespace Velk::Mobile {

class NetworkCharacter;
class NetworkMatching;
class NetworkSpawnerAdmin;

// A member's name is the region's code.
VELK_ENUM(eNimbraRegion, asia, eu, us, sa, auto_);

// The values that a character starts a match with. A versus bot's are scaled from those of the strongest player.
struct BattleStats {
    int Hp = 0;
    int Atk = 0;
    float AtkSpd = 0;
    float MoveSpd = 0;
    float CriticalPercent = 0;
    float AtkRange = 0;
    float SightRange = 0;
};

// The game's one way to the networking service: it finds or creates a session, spawns the characters, and whenever a
// session ends, for whatever reason, cleans up and returns to the lobby.
class NimbraLauncher final : public ManagerSingleton<NimbraLauncher> {
public:
    // Null outside a session.
    static Online::SessionRunner* Runner() { return Instance() ? Instance()->_runnerInstance.Get() : nullptr; }
    // Whether this device created the session. That does not pass on when the creator leaves.
    static bool IsMaster() { return Instance()->_isMaster; }
    static int MaxPlayerCount() { return Instance()->_maxPlayerCount; }

    static eNimbraRegion Region() { return Instance()->_region; }
    static std::string_view RegionCode(eNimbraRegion region);
    // Takes effect at the next connect.
    static void SetRegion(eNimbraRegion region);

    static void ConnectNimbra(eGameMode mode);
    // Does nothing without a runner.
    static void LeaveSession(Online::eShutdownReason reason = Online::eShutdownReason::GameClosed);
    // For a battle scene that finds itself without a session.
    static void ReturnToLobby();
    static bool IsReturningToLobby() { return Instance()->_returning.IsRunning(); }

    static std::vector<std::string> MapPathsOf(eGameMode mode);
    static std::string CreateMapPath(eGameMode mode);
    // Nothing when the session's creator named something that is not a map of the chosen mode.
    static std::optional<std::string> SessionMapPath();

    // The local player's character: for a versus match, and for a survival run.
    static NetworkCharacter* CreateNetworkCharacter(int teamIdx);
    static NetworkCharacter* CreateNetworkCharacter();
    // A versus bot; gives the hero that was made up for it.
    static CharacterInfoPtr CreateAICharacter(Online::PlayerId owner, const std::string& playerName, int playerID,
                                              int teamIdx, const BattleStats& ranker, float statusScale);
    // A survival enemy.
    static NetworkCharacter* CreateAICharacter(int playerID, const CharacterInfoData& info, int grade);

    static void CreateNetworkInputController();
    static void CreateGraveStone(Vec3 position);

    Event<Online::SessionRunner&, Online::PlayerId> OnPlayerJoinedCallback;
    Event<Online::SessionRunner&, Online::PlayerId> OnPlayerLeftCallback;

private:
    void OnInit() override;

    void CreateRunner();
    void CreateSession(eGameMode mode);
    void JoinSession(const std::string& name);

    void OnSessionListUpdated(const std::vector<Online::SessionInfo>& sessions);
    void OnPlayerJoined(Online::PlayerId player);
    void OnPlayerLeft(Online::PlayerId player);
    void OnConnectFailed(Online::eConnectFailure failure);
    void OnDisconnected();
    void OnShutdown(Online::eShutdownReason reason);

    Routine ReturnOnceSettled();

    Ref<Online::SessionRunner> _runnerInstance;
    Ref<Node> _networkInputCtrlInstance;
    Ref<NetworkMatching> _networkMatchingInstance;
    Ref<NetworkSpawnerAdmin> _networkSpawnerAdminInstance;
    // Held so that a match never waits for them to load.
    std::vector<std::shared_ptr<Template>> _characterTemplates;
    eNimbraRegion _region = eNimbraRegion::auto_;
    bool _isMaster = false;
    // A room can fill or close between the listing and the join; matching then starts over, a few times at most.
    int _refusedJoins = 0;
    bool _isMatchingAgain = false;
    int _maxPlayerCount = 0;
    TaskHandle _returning;
    bool _tellsLostConnection = false;
    bool _tellsRelayFull = false;
};

} // namespace Velk::Mobile
