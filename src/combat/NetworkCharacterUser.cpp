/*
 * Turns the local player's stick and buttons into states, movement and camera messages. CheckInput
 * copies the input into replicated fields and starts or reserves attacks, while the click handlers
 * start skills and potions. The movement methods are then called by the states and read Direction
 * or LastDirection. Only the player's own character subscribes to the clicks, so other players'
 * characters on this device don't react to them.
 */
#include "combat/NetworkCharacterUser.h"

#include "combat/Messages.h"
#include "combat/SearchTarget.h"
#include "combat/input/AttackBtn.h"
#include "combat/input/NetworkInputController.h"
#include "core/Messages.h"
#include "data/Util.h"
#include "engine/scene/Engine.h"
#include "match/displays/RangeRender.h"
#include "online/session/NetRigidbody.h"

namespace Velk::Mobile {
namespace {

constexpr float TurnRate = 15;
constexpr float DodgeSpeed = 300;
constexpr float PotionCooldown = 10;

} // namespace

VELK_COMPONENT(NetworkCharacterUser);

void NetworkCharacterUser::Spawned()
{
    NetworkCharacter::Spawned();
    // Switched off for other players' characters too, hence before the check for the player's own.
    GetSearchTarget().SetActive(false);
    if (!IsMine())
        return;
    _sightRange->Init(SightRange);
    Message::Send(SetCameraTargetMsg{.Target = _camPivot.Get()});
    _subscriptions.Add(this, &NetworkCharacterUser::OnClickPotion, &NetworkCharacterUser::OnClickDoubleTab,
                       &NetworkCharacterUser::OnClickSwipe);
}

// DecreaseHp calls this for zone damage as well, so the attacker's id can be ZoneAttackerID.
void NetworkCharacterUser::AttackAlert(int attackerID)
{
    Message::Send(FocusTargetRequestMsg{.TeamIdx = TeamIdx, .AttackerID = attackerID});
}

void NetworkCharacterUser::CheckInput()
{
    // The button is looked up until it is found; in the step that finds it, IsAtkBtn keeps its
    // value.
    if (_atkBtn)
        IsAtkBtn = _atkBtn->IsAtk();
    else
        _atkBtn = Node::Root().FindInTree<AttackBtn>();
    const auto* input = FindInput<NetworkInputController::NetworkInputData>();
    Direction = input ? input->Direction : Vec3(0);

    if (IsAtkBtn) {
        if (IsUsingSkill() || IsHide)
            return;
        // An attack under way isn't restarted; the next one is only noted.
        if (CurrState() == eCharacterState::Attack)
            IsReserveAtk = true;
        else
            SetCharacterStateIdx(eCharacterState::Attack);
    }
    UpdateCamera();
}

// Leans the camera towards the movement or, when standing still, towards the target. A swipe gets
// no lean. Only the direction is sent, so a distant target pulls no harder than a near one.
void NetworkCharacterUser::UpdateCamera() const
{
    Vec3 lean = Direction;
    if (CurrState() == eCharacterState::Swipe)
        lean = Vec3(0);
    else if (lean == Vec3(0) && Target)
        lean = Target->Position() - Position();
    Message::Send(SetCameraOffsetMsg{.Offset = Normalized(lean)});
}

void NetworkCharacterUser::CharacterRotate()
{
    const Vec3 heading = Normalized(Direction.Get());
    // A zero heading has no rotation to look along, so the character keeps facing as it did. With
    // a step of 0.02 the factor is 0.3, so each step covers 30 percent of the angle that remains.
    if (HasStateAuthority() && heading != Vec3(0))
        GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(heading), Engine::FixedDeltaTime * TurnRate));
}

void NetworkCharacterUser::RigidbodyMove(Vec3 direction, float speed) const
{
    Rigidbody& body = NRB().Body();
    // The speed is scaled by the step, so its numbers depend on the step's length: 300 at 0.02
    // gives a velocity of 6. The vertical velocity is kept, so that falling goes on.
    const Vec3 stride = Normalized(direction) * Engine::FixedDeltaTime * speed;
    body.SetVelocity({stride.x, body.Velocity().y, stride.z});
}

void NetworkCharacterUser::CharacterStop() { NRB().Body().SetVelocity(Vec3(0)); }

void NetworkCharacterUser::CharacterWalk()
{
    CharacterRotate();
    RigidbodyMove(Direction, Util::GetWalkSpeed(CharacterID));
}

void NetworkCharacterUser::CharacterRun()
{
    CharacterRotate();
    RigidbodyMove(Direction, MoveSpd);
}

void NetworkCharacterUser::CharacterDodge()
{
    // Face turns at once, so Forward is already the dodge's direction on the next line.
    Face(LastDirection);
    RigidbodyMove(GetNode().Forward(), DodgeSpeed);
}

void NetworkCharacterUser::CharacterTeleport(Vec3 position)
{
    NRB().Body().Sleep();
    Face(LastDirection);
    NRB().Teleport(position);
}

void NetworkCharacterUser::OnClickPotion(const ClickPotionMsg&)
{
    if (CurrPotionCnt <= 0 || IsDead())
        return;
    // UsePotion doesn't check the count, hence the test above. The message follows it so as to
    // carry the lowered count: with 3 potions it says 2.
    UsePotion();
    Message::Send(PotionCooldownMsg{.PlayerID = PlayerID, .Cooldown = PotionCooldown, .PotionCnt = CurrPotionCnt});
}

void NetworkCharacterUser::OnClickDoubleTab(const ClickDoubleTabMsg&)
{
    TriggerSkill(eNetworkButtonID::DoubleTab, eCharacterState::DoubleTab);
}

void NetworkCharacterUser::OnClickSwipe(const ClickSwipeMsg&)
{
    TriggerSkill(eNetworkButtonID::Swipe, eCharacterState::Swipe);
}

void NetworkCharacterUser::TriggerSkill(eNetworkButtonID button, eCharacterState state)
{
    if (!GetSkillObjs(button) || IsCooling(button) || IsHide || IsUsingSkill() || IsDead())
        return;
    const Vec3 direction = Direction;
    // Set before the state changes, because dodge and teleport turn towards it. With the stick at
    // rest, the skill goes where the character faces.
    LastDirection = direction != Vec3(0) ? direction : GetNode().Forward();
    SetCharacterStateIdx(state);
}

} // namespace Velk::Mobile
