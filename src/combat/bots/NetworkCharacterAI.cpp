/*
 * Steers a bot in two stages. CheckInput sets the attack button and the focus flag from the aimed
 * target and the reported attackers, and CheckCharacterState reads both to choose a state, so
 * input has to come first. That choice leaves its goal in _moveTargetPos or _chaseTargetPos, and
 * the movement methods hand the goal to the navigation agent together with a speed.
 */
#include "combat/bots/NetworkCharacterAI.h"

#include "base/Rounding.h"
#include "combat/Messages.h"
#include "combat/NetworkCharacterUser.h"
#include "combat/SearchTarget.h"
#include "combat/pickups/NetworkWealthBox.h"
#include "combat/states/CharacterStates.h"
#include "engine/scene/Engine.h"
#include "match/map/MagneticController.h"

namespace Velk::Mobile {
namespace {

constexpr float Acceleration = 100;
constexpr float WalkSpeed = 1;
constexpr float DodgeSpeed = 3;
// A MoveSpd of 250 gives the agent a speed of 3.
constexpr float RunSpeedPerMoveSpd = 0.012f;
constexpr float ArrivalDistance = 1;

} // namespace

VELK_COMPONENT(NetworkCharacterAI);

void NetworkCharacterAI::Spawned()
{
    NetworkCharacter::Spawned();
    _moveTarget = eMoveTarget::None;
    _moveTargetPos = _chaseTargetPos = Position();
    _isUserTarget = _isFocusAttack = false;
    _agent->SetStopped(true);
    // The agent itself aims for the exact spot; whether the bot has arrived is judged by
    // ArrivalDistance.
    _agent->SetStoppingDistance(0);
    _agent->SetAcceleration(Acceleration);
    if (_currGameMode == eGameMode::Survival) {
        _user = Runner().FindFirst<NetworkCharacterUser>();
        _isGameStart = true;
    }
    for (const NetworkWealthBox* box : Runner().FindAll<NetworkWealthBox>())
        if (box->GetNode().IsShown())
            _boxList.push_back(Flattened(box->GetNode().Position()));
    GetSearchTarget().SetActive(true);
    _subscriptions.Add(this, &NetworkCharacterAI::OnFocusTargetRequest);
}

void NetworkCharacterAI::AuthorityGained()
{
    NetworkCharacter::AuthorityGained();
    // OnDieEnter switches the agent off, and a bot that is taken over while dead must not get it
    // back.
    _agent->SetEnabled(CurrState() != eCharacterState::Die);

    // The timer of an inherited bot's pad buff has left with its former owner.
    Atk = OriginAtk;
    AtkSpd = OriginAtkSpd;
    MoveSpd = OriginMoveSpd;
    StopLoopEffectsEverywhere();
}

void NetworkCharacterAI::OnSetState() { AddState(eCharacterState::Chase, std::make_unique<States::Chase>()); }

void NetworkCharacterAI::OnDespawned()
{
    _agent->SetEnabled(false);
    _user = nullptr;
    _boxList.clear();
    _focusTargetDic = {};
}

void NetworkCharacterAI::OnDieEnter()
{
    NetworkCharacter::OnDieEnter();
    _agent->SetStopped(true);
    _agent->SetEnabled(false);
}

// Bots go easy on humans.
int NetworkCharacterAI::CorrectionAttackDamage(int damage) const
{
    // The flag tells who was aimed at last, not who is hit. While that is a human, 100 damage
    // becomes 30; otherwise it stays 100.
    return _isUserTarget ? RoundToInt(damage * 3.0 / 10) : damage;
}

void NetworkCharacterAI::OnFocusTargetRequest(const FocusTargetRequestMsg& msg)
{
    // An attacker who is already listed is not looked up again. Should the lookup give null,
    // UpdateFocus drops the entry.
    if (HasStateAuthority() && msg.TeamIdx == TeamIdx && !_focusTargetDic.Contains(msg.AttackerID))
        _focusTargetDic[msg.AttackerID] = FindCharacter(msg.AttackerID);
}

void NetworkCharacterAI::CheckInput()
{
    // IsAtkBtn keeps its old value here, which has no effect because CheckCharacterState looks at
    // Hp first.
    if (Hp <= 0)
        return;
    const NetworkCharacter* target = GetSearchTarget().UpdateTarget();
    _isUserTarget = target && !target->IsBot();
    IsAtkBtn = target != nullptr;
    if (target)
        IsReserveAtk = true;
    UpdateFocus();
}

void NetworkCharacterAI::UpdateFocus()
{
    // With the flag down, the first living attacker replaces the old chase position whatever its
    // distance, and later ones only if they are nearer: distances of 8, 5 and 7 end with the one
    // at 5.
    _isFocusAttack = false;
    std::vector<int> finished;
    for (const auto& [id, attacker] : _focusTargetDic) {
        if (!attacker || !attacker->IsSpawned() || attacker->Hp <= 0) {
            finished.push_back(id);
        } else if (!_isFocusAttack || DistanceTo(attacker->Position()) < DistanceTo(_chaseTargetPos)) {
            _isFocusAttack = true;
            _chaseTargetPos = attacker->Position();
        }
    }
    // Removal waits until the loop is over, so that the map does not change while it is being
    // walked through.
    for (const int id : finished)
        _focusTargetDic.Remove(id);
}

// The order of the branches is their priority: death, a running skill in survival, attack, and
// only then movement. The skill branch leaves the state as it is.
void NetworkCharacterAI::CheckCharacterState()
{
    const bool isSurvival = _currGameMode == eGameMode::Survival;
    if (Hp <= 0) {
        SetCharacterStateIdx(eCharacterState::Die);
    } else if (isSurvival && IsUsingSkill()) {
        return;
    } else if (IsAtkBtn) {
        SetCharacterStateIdx(eCharacterState::Attack);
        // The goal is given up for the fight, so a new one is chosen afterwards.
        _moveTarget = eMoveTarget::None;
    } else if (isSurvival) {
        CheckAIStateSurvival();
    } else {
        CheckAIStateDefault();
    }
}

void NetworkCharacterAI::CheckAIStateDefault()
{
    // A reported attacker goes before the nearest enemy, even if it is farther away.
    const std::optional<Vec3> quarry = _isFocusAttack ? _chaseTargetPos : GetSearchTarget().SearchCharacter();
    if (!quarry) {
        Roam();
        return;
    }
    _chaseTargetPos = *quarry;
    // With an AtkRange of 6 the bot chases beyond 3, the reach of its aim. Closer than that it
    // only turns, so that the fan of rays can find the quarry, and its state stays as it was.
    if (DistanceTo(_chaseTargetPos) > AtkRange * 0.5f)
        SetCharacterStateIdx(eCharacterState::Chase);
    else
        Face(_chaseTargetPos - Position());
}

void NetworkCharacterAI::Roam()
{
    // This call only picks the box; the walk starts with the next one. A box that the zone leaves
    // behind on the way is dropped by Arrive, and another is picked after that.
    if (_moveTarget == eMoveTarget::None) {
        _moveTargetPos = Engine::GetRandom().Range(0, 2) == 0 ? GetFarBoxPosition() : GetNearBoxPosition();
        _moveTarget = eMoveTarget::Box;
    } else if (MagneticController::CheckInMagneticField(_moveTargetPos) &&
               DistanceTo(_moveTargetPos) >= ArrivalDistance) {
        // Doubling Hp avoids a division: with an OriginHp of 100, the bot walks at 50 and runs at
        // 51.
        SetCharacterStateIdx(Hp * 2 <= OriginHp ? eCharacterState::Walk : eCharacterState::Run);
    } else {
        Arrive();
    }
}

void NetworkCharacterAI::Arrive()
{
    SetCharacterStateIdx(eCharacterState::Idle);
    _moveTarget = eMoveTarget::None;
}

Vec3 NetworkCharacterAI::GetNearBoxPosition()
{
    // A box this far away is never the near one.
    constexpr float NearReach = 1000;
    auto nearest = _boxList.end();
    float nearestDistance = NearReach;
    for (auto box = _boxList.begin(); box != _boxList.end(); ++box) {
        if (MagneticController::CheckInMagneticField(*box) && DistanceTo(*box) < nearestDistance) {
            nearest = box;
            nearestDistance = DistanceTo(*box);
        }
    }
    return TakeBoxPosition(nearest);
}

Vec3 NetworkCharacterAI::GetFarBoxPosition()
{
    auto farthest = _boxList.end();
    for (auto box = _boxList.begin(); box != _boxList.end(); ++box) {
        // The test for end() must come first, because there is no box to measure against until one
        // has been found.
        if (MagneticController::CheckInMagneticField(*box) &&
            (farthest == _boxList.end() || DistanceTo(*box) > DistanceTo(*farthest)))
            farthest = box;
    }
    return TakeBoxPosition(farthest);
}

Vec3 NetworkCharacterAI::TakeBoxPosition(std::vector<Vec3>::iterator box)
{
    if (box == _boxList.end())
        return Vec3(0);
    // Copied before the erase, which invalidates the iterator.
    const Vec3 position = Flattened(*box);
    _boxList.erase(box);
    return position;
}

void NetworkCharacterAI::CheckAIStateSurvival()
{
    const bool isUserAlive = _user && _user->IsSpawned() && _user->CurrState() != eCharacterState::Die;
    // The goal follows the living player. After the player's death the last position stays, so the
    // bot runs there and then idles.
    if (isUserAlive)
        _moveTargetPos = _user->Position();

    if (_moveTarget == eMoveTarget::None && isUserAlive)
        _moveTarget = eMoveTarget::User;
    else if (_moveTarget == eMoveTarget::None || DistanceTo(_moveTargetPos) < ArrivalDistance)
        Arrive();
    else
        SetCharacterStateIdx(eCharacterState::Run);
}

void NetworkCharacterAI::MoveTo(Vec3 destination, float speed)
{
    // The agent may still be halted by CharacterStop, so each move lifts that first.
    _agent->SetStopped(false);
    _agent->SetSpeed(speed);
    _agent->SetDestination(destination);
}

void NetworkCharacterAI::CharacterWalk() { MoveTo(_moveTargetPos, WalkSpeed); }
void NetworkCharacterAI::CharacterRun() { MoveTo(_moveTargetPos, MoveSpd * RunSpeedPerMoveSpd); }
void NetworkCharacterAI::CharacterChase() { MoveTo(_chaseTargetPos, MoveSpd * RunSpeedPerMoveSpd); }
// The goal lies one unit ahead of where the bot stands at the moment of the call.
void NetworkCharacterAI::CharacterDodge() { MoveTo(Position() + Normalized(LastDirection.Get()), DodgeSpeed); }

} // namespace Velk::Mobile
