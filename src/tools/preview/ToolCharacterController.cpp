/*
 * Plays a preview hero's clips and turns the events they raise into effects and sounds. Init has
 * to run first, since it finds the animator and the weapon that later calls use without a check.
 * SetAnimState then chooses a clip, the clip's events come back to the On methods, and these pass
 * the hero's id and a position to FXScene or ask TestSound for a sound.
 */
#include "tools/preview/ToolCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "tools/preview/FXScene.h"
#include "tools/trials/TestSound.h"

namespace Velk::Mobile::Tool {

VELK_COMPONENT(ToolWeaponController);
VELK_COMPONENT(ToolCharacterController);

namespace {

// A hero without a case gets no value, and OnShoot then fires the shot in silence.
std::optional<TestSound::eSoundID> ShotSound(eCharacterID hero)
{
    switch (hero) {
    case eCharacterID::Rurur: return TestSound::eSoundID::SpearShot;
    case eCharacterID::Ariel: return TestSound::eSoundID::BowShot;
    case eCharacterID::Hanjo: return TestSound::eSoundID::ShurikenShot;
    case eCharacterID::Ridav: return TestSound::eSoundID::RifleShot;
    default: return std::nullopt;
    }
}

} // namespace

void ToolCharacterController::Configure(Fields& fields) { fields.Read("characterID", _characterID); }

void ToolCharacterController::Init()
{
    _anim = &GetNode().Get<Animator>();
    // The hero may still be inactive at this point, as Enter is what shows it, so the search has
    // to include hidden nodes.
    _weaponCtrl = GetNode().FindInTree<ToolWeaponController>(eSearch::IncludeHidden);
    _anim->Listen("OnShoot", this, &ToolCharacterController::OnShoot);
    _anim->Listen("OnFlashFX", this, &ToolCharacterController::OnFlashFX);
    _anim->Listen("OnFootStepRun", this, &ToolCharacterController::OnFootStepRun);
    _anim->Listen("OnSpeicalIdle_0_FX", this, &ToolCharacterController::OnSpeicalIdle_0_FX);
    _anim->Listen("OnSpeicalIdle_1_FX", this, &ToolCharacterController::OnSpeicalIdle_1_FX);
}

void ToolCharacterController::Enter(Node& target)
{
    _target = target;
    GetNode().ResetLocalPose();
    GetNode().SetActive(true);
}

void ToolCharacterController::SetAnimState(eToolCharacterState state, bool isForced)
{
    // _animState starts as Idle, so an unforced first call with Idle does nothing at all, not even
    // fire the trigger.
    if (state == _animState && !isForced)
        return;
    _animState = state;
    _anim->SetInteger("CharacterState", ToInt(state));
    // On a forced repeat the integer keeps its value, so this trigger is the only new signal the
    // animator gets.
    ReplayAnim();
    if (state == eToolCharacterState::Dodge)
        TestSound::Instance().PlaySound(TestSound::eSoundID::Rolling);
}

void ToolCharacterController::ReplayAnim() { _anim->SetTrigger("OnEnter"); }

void ToolCharacterController::OnShoot()
{
    // The shot starts at the weapon's fire point but flies along the hero's forward, whichever way
    // the clip has turned the weapon.
    FXScene::Instance().EnterProjectile(_characterID, _weaponCtrl->FireTr().Position(), GetNode().Forward());
    if (const auto sound = ShotSound(_characterID))
        TestSound::Instance().PlaySound(*sound);
}

void ToolCharacterController::OnFlashFX()
{
    FXScene::Instance().EnterFlashFX(_characterID, _weaponCtrl->FlashTr().Position(), GetNode().Forward());
}

void ToolCharacterController::OnFootStepRun() { TestSound::Instance().PlaySound(TestSound::eSoundID::Footstep); }

void ToolCharacterController::OnSpeicalIdle_0_FX()
{
    FXScene::Instance().EnterSpecialIdle_0_FX(_characterID, GetNode().Position());
}

void ToolCharacterController::OnSpeicalIdle_1_FX()
{
    FXScene::Instance().EnterSpecialIdle_1_FX(_characterID, GetNode().Position());
}

} // namespace Velk::Mobile::Tool
