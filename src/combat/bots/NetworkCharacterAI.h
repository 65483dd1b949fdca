#pragma once

#include "base/OrderedMap.h"
#include "combat/NetworkCharacter.h"
#include "engine/navigation/NavAgent.h"

namespace Velk::Mobile {

struct FocusTargetRequestMsg;

// A computer opponent. It attacks what is ahead of it, chases what is near or has hurt a human team-mate, and else
// roams from box to box; in survival it makes straight for the player. Only its state authority thinks and walks.
class NetworkCharacterAI final : public NetworkCharacter {
public:
    bool IsBot() const override { return true; }

    void CharacterStop() override { _agent->SetStopped(true); }
    void CharacterWalk() override;
    void CharacterRun() override;
    void CharacterChase() override;
    void CharacterDodge() override;
    void CharacterTeleport(Vec3 position) override { _agent->Warp(position); }
    void OnDieEnter() override;

    enum class eMoveTarget { None = -1, Box = 0, Center = 1, User = 2, Max = 3 };

private:
    void Spawned() override;
    void AuthorityGained() override;
    void OnSetState() override;
    void OnDespawned() override;
    int CorrectionAttackDamage(int damage) const override;
    void CheckInput() override;
    void CheckCharacterState() override;

    void OnFocusTargetRequest(const FocusTargetRequestMsg& msg);
    void UpdateFocus();
    void CheckAIStateDefault();
    void CheckAIStateSurvival();
    void Roam();
    void Arrive();
    // Each takes the box from the list; with none in the zone, it is the middle of the map.
    Vec3 GetNearBoxPosition();
    Vec3 GetFarBoxPosition();
    Vec3 TakeBoxPosition(std::vector<Vec3>::iterator box);

    float DistanceTo(Vec3 point) const { return glm::distance(Position(), point); }
    void MoveTo(Vec3 destination, float speed);

    Bound<NavAgent> _agent{this};
    eMoveTarget _moveTarget = eMoveTarget::None;
    Ref<NetworkCharacter> _user;
    // Where the boxes stand that it has not been to. It never opens one.
    std::vector<Vec3> _boxList;
    OrderedMap<int, Ref<NetworkCharacter>> _focusTargetDic;
    Vec3 _moveTargetPos{0};
    Vec3 _chaseTargetPos{0};
    bool _isUserTarget = false;
    bool _isFocusAttack = false;
};

} // namespace Velk::Mobile
