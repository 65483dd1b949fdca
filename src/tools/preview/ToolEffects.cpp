/*
 * Runs the life of the pooled effects and shots, from Enter until they hand themselves back. A
 * timed effect adds up frame time until its lifetime is reached; a shot flies until it has gone
 * its distance or touched a hero. In both cases Exit clears _isEnter and returns the object
 * through FXScene. The same object is used again later, so Enter has to set afresh whatever the
 * last use left behind.
 */
#include "tools/preview/ToolEffects.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "tools/preview/FXScene.h"
#include "tools/trials/TestSound.h"

namespace Velk::Mobile::Tool {

VELK_COMPONENT(ToolFlashFX);
VELK_COMPONENT(ToolHitFX);
VELK_COMPONENT(ToolFxBase);
VELK_COMPONENT(ToolProjectileController);

namespace {

constexpr float LaunchForce = 600;

// Heroes without a case, Hanjo among them, still get the hit effect but no sound.
std::optional<TestSound::eSoundID> HitSound(eCharacterID hero)
{
    switch (hero) {
    case eCharacterID::Rurur: return TestSound::eSoundID::SpearHit;
    case eCharacterID::Ariel: return TestSound::eSoundID::BowHit;
    case eCharacterID::Ridav: return TestSound::eSoundID::RifleHit;
    default: return std::nullopt;
    }
}

} // namespace

void ToolPooled::Configure(Fields& fields)
{
    fields.Read("characterID", _characterID);
    fields.Read("weaponKind", _weaponKind);
}

void ToolTimedFX::Configure(Fields& fields)
{
    // Without the base call the id would stay NoCharacter, and ToolPools files its templates under
    // that id.
    ToolPooled::Configure(fields);
    _lifeTime = fields.Require<float>("lifeTime");
}

void ToolTimedFX::Enter()
{
    _timer = 0;
    _isEnter = true;
}

void ToolTimedFX::Exit()
{
    _isEnter = false;
    ReturnToPool();
}

void ToolTimedFX::OnFrame()
{
    if (!_isEnter)
        return;
    _timer += Engine::DeltaTime();
    // With a lifetime of 0.5 and frames of 0.2 s the timer reads 0.2, 0.4, 0.6, so the effect ends
    // on the third frame.
    if (_timer >= _lifeTime)
        Exit();
}

void ToolFlashFX::ReturnToPool() { FXScene::Instance().ExitFlashFX(_characterID, *this); }

void ToolHitFX::ReturnToPool() { FXScene::Instance().ExitHitFX(_characterID, *this); }

void ToolFxBase::Enter(eToolCharacterState kind)
{
    // ReturnToPool sends SpeicalIdle_0 to the first pool and any other kind to the second, so the
    // kind must match the pool the effect was taken from.
    _fxKind = kind;
    ToolTimedFX::Enter();
}

void ToolFxBase::ReturnToPool()
{
    if (_fxKind == eToolCharacterState::SpeicalIdle_0)
        FXScene::Instance().ExitSpecialIdle_0_FX(_characterID, *this);
    else
        FXScene::Instance().ExitSpecialIdle_1_FX(_characterID, *this);
}

void ToolProjectileController::Init()
{
    _rigid = &GetNode().Get<Rigidbody>();
    GetNode().Get<Collider>().TriggerEntered.Add(this, &ToolProjectileController::OnTouch);
}

void ToolProjectileController::Enter(Vec3 firePosition, Vec3 direction, float distance)
{
    _firePos = firePosition;
    _dist = distance;
    _isEnter = true;
    _rigid->AddForce(direction * LaunchForce);
}

void ToolProjectileController::Exit()
{
    _isEnter = false;
    // The next Enter pushes this same body again, so it has to be at rest by then or old speed
    // could add to the new push.
    _rigid->Sleep();
    FXScene::Instance().ExitProjectile(_characterID, *this);
}

void ToolProjectileController::OnFixedStep()
{
    // Measured in a straight line from the firing point and once per fixed step, so a shot can
    // pass its limit by up to one step's travel.
    if (_isEnter && glm::distance(GetNode().Position(), _firePos) > _dist)
        Exit();
}

void ToolProjectileController::OnTouch(Collider& other)
{
    const auto* victim = other.GetNode().Find<ToolCharacterController>();
    // Anything that is not a hero lets the shot fly on. Exit clears _isEnter at the first hit, so
    // a second touch before the next Enter does not count.
    if (!victim || !_isEnter)
        return;
    FXScene::Instance().EnterHitFX(_characterID, victim->BodyTr().Position());
    if (const auto sound = HitSound(_characterID))
        TestSound::Instance().PlaySound(*sound);
    Exit();
}

} // namespace Velk::Mobile::Tool
