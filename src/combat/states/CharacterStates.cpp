/*
 * Turns each battle state into animator parameters and per-tick calls on the character. Running
 * and chasing feed the speed to the animator and leave the motion to the character; attacking
 * follows the progress of its animation; the skill states hand over to the skill of their button,
 * which can leave the state from within its own entry.
 */
#include "combat/states/CharacterStates.h"

#include "combat/HeroEffects.h"
#include "combat/NetworkCharacter.h"
#include "combat/SearchTarget.h"
#include "combat/skills/ASkillBase.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "match/displays/CharacterHUD.h"

namespace Velk::Mobile {

void ACharaterState::SetStance(eStance stance) const { _character->Anim().SetInteger(AnimKEY_State, ToInt(stance)); }

namespace States {

void Idle::OnFixedUpdate() { _character->CharacterStop(); }

void Result::OnEnter()
{
    Idle::OnEnter();
    _character->Anim().SetTrigger(AnimKey_OnResult);
    _character->DisableBody();
}

void Walk::OnFixedUpdate() { _character->CharacterWalk(); }

void Run::OnFixedUpdate()
{
    // Set on each tick, so a speed buff that starts or ends during the run shows in the animation.
    _character->Anim().SetFloat(AnimKey_MoveSpd, _character->MoveSpd);
    _character->CharacterRun();
    _character->RecoverByMovement();
}

void Chase::OnFixedUpdate()
{
    _character->Anim().SetFloat(AnimKey_MoveSpd, _character->MoveSpd);
    _character->RecoverByMovement();
    _character->CharacterChase();
}

void Attack::OnEnter()
{
    SetStance(eStance::Attack);
    _character->Anim().SetTrigger(AnimKey_OnAtk);
    if (_character->IsMine())
        _character->GetSearchTarget().SetActive(true);
}

void Attack::OnFixedUpdate()
{
    constexpr float WindUpEnd = 0.5f;
    constexpr float FollowThroughEnd = 0.85f;

    NetworkCharacter& self = *_character;
    Animator& anim = self.Anim();
    self.CharacterStop();
    anim.SetFloat(AnimKey_AtkAnimSpd, self.AtkSpd);
    if (!self.HasStateAuthority())
        return;

    self.Target = self.GetSearchTarget().UpdateTarget();
    if (self.Target)
        self.Face(self.Target->Position() - self.Position());
    // The trigger may not have taken hold yet, and the time of the animation still playing would
    // be misread as the attack's.
    if (!anim.IsInState("Attack_1") && !anim.IsInState("Attack_2"))
        return;

    // In the first half a reserved attack is dropped, so one set at 0.4 is gone on the next tick
    // while one set at 0.6 lasts. Past 0.85 with none reserved, the character picks its default
    // state.
    if (anim.NormalizedTime() < WindUpEnd) {
        if (!self.Target)
            self.CharacterRotate();
        self.IsReserveAtk = false;
    } else if (anim.NormalizedTime() > FollowThroughEnd && !self.IsReserveAtk) {
        self.CheckCharacterStateDefault();
    }
}

void Attack::OnExit()
{
    if (_character->IsMine())
        _character->GetSearchTarget().SetActive(false);
}

void ASkillState::OnEnter()
{
    ASkillBase* skill = _character->GetSkillObjs(_button);
    // An empty slot has nothing that would end the state, so it goes straight back to idle.
    if (!skill) {
        _character->SetCharacterStateIdx(eCharacterState::Idle);
        return;
    }
    if (_character->HasStateAuthority())
        _character->StartCooldown(_button);
    // Set first, because many skills leave this state again while they are being entered.
    _character->OnSkillExecute = [skill] { skill->ExecuteByAnim(); };
    skill->ExecuteByEnter();
}

void ASkillState::OnExit()
{
    if (ASkillBase* skill = _character->GetSkillObjs(_button))
        skill->Exit();
    // Dropping the handler keeps a late animation event from reaching a skill that has already
    // been left.
    _character->OnSkillExecute = nullptr;
}

void DoubleTab::OnEnter()
{
    _character->CharacterStop();
    ASkillState::OnEnter();
}

void Swipe::OnExit()
{
    ASkillState::OnExit();
    _character->Direction = Vec3(0);
}

void Die::OnEnter()
{
    _character->Anim().SetTrigger(AnimKey_OnDie);
    _character->DisableBody();
    _character->GetCharacterHUD().GetNode().SetActive(false);
    _character->OnDieEnter();
    SoundManager::PlaySound3D(EffectsOf(_character->Hero()).DieSound, _character->Position());
}

} // namespace States
} // namespace Velk::Mobile
