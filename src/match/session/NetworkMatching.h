#pragma once

#include "core/BaseMessage.h"
#include "match/session/NimbraLauncher.h"
#include "online/session/NetComponent.h"

namespace Velk::Mobile {

VELK_ENUM(eSessionState, WaitForUser, WaitForMapLoad, WaitForUserCharacterSpawn, WaitForAICharacterSpawn,
          WaitForChangeScene, Playing);

enum class eRoomPlayerState : int;

// The matching popup may now offer to cancel.
struct AbleCloseBtnMsg : BaseMessage {};

// Turns a fresh versus session into a running match while the lobby is still shown. Every device walks through the
// same states; the master does each state's work and decides when it is over.
class NetworkMatching final : public Online::NetComponent {
public:
    float MaxWaitTime = 5;
    Replicated<int> SessionStateIndex{this, Online::RangeOf<eSessionState>(), &NetworkMatching::OnChangeSessionState};
    Replicated<float> WaitTime{this, Range{0, 60}};

private:
    void Spawned() override;
    void Tick() override;
    void Despawned() override;

    void OnChangeSessionState(int index);
    void OnPlayerLeft(Online::PlayerId player);

    Routine FollowStates();
    Routine LeadStates();
    Routine WaitForUser();
    Routine WaitForUserCharacterSpawn();
    Routine WaitForAICharacterSpawn();
    Routine WaitForSeats(eRoomPlayerState state, float pollSeconds = 0);
    Routine AdvanceTo(eSessionState state);

    void CreateNetworkRoomUser();
    int CreateNetworkRoomAI(const std::vector<int>& humanIDs);
    void ChooseRanker();

    eSessionState _currState = eSessionState::WaitForUser;
    // A copy, since the strongest player may leave before the bots are made.
    BattleStats _rankerCharacter;
    Online::PlayerId _master = Online::NoPlayer;
};

} // namespace Velk::Mobile
