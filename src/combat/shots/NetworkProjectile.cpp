/*
 * Flies a shot and settles what it strikes. Spawned shows the normal or critical look and pushes
 * the body, Tick removes the shot at the end of its range, and OnContact passes damage to a victim
 * or shows an effect on anything else. Despawned clears what a reused object would carry into its
 * next flight.
 */
#include "combat/shots/NetworkProjectile.h"

#include "core/effects/FxManager.h"
#include "engine/scene/Fields.h"
#include "online/session/NetRigidbody.h"

namespace Velk::Mobile {

VELK_COMPONENT(NetworkProjectile);

NetworkProjectile::NetworkProjectile() = default;

void NetworkProjectile::Configure(Fields& fields) { fields.Read("power", _power); }

void NetworkProjectile::OnCreate() { _trigger->TriggerEntered.Add(this, &NetworkProjectile::OnContact); }

void NetworkProjectile::Spawned()
{
    _isHit = false;
    _defaultObject->SetActive(!IsCritical);
    _criticalObject->SetActive(IsCritical);
    if (HasStateAuthority())
        _nrb->Body().AddForce(GetNode().Forward() * _power);
}

void NetworkProjectile::Tick()
{
    if (HasInputAuthority() && glm::distance(GetNode().Position(), FirePos.Get()) >= LifeDistance)
        Despawn();
}

void NetworkProjectile::Despawned()
{
    _isHit = false;
    // Without this, the push in the next Spawned would add to the old speed.
    _nrb->Body().SetVelocity(Vec3(0));
    GetNode().ResetLocalPose();
    _defaultObject->SetActive(false);
    _criticalObject->SetActive(false);
}

void NetworkProjectile::OnContact(Collider& other)
{
    // _isHit keeps a shot that touches two characters at once from hurting both.
    if (!IsSpawned() || _isHit || !HasStateAuthority())
        return;

    // Half a turn round the vertical axis faces back along the flight: a yaw of 30 becomes 210.
    const Vec3 backwards = ToEuler(GetNode().Rotation()) + Vec3(0, 180, 0);
    if (NetworkCharacter* victim = NetworkCharacter::Of(other)) {
        // The shooter and the team do not stop the shot, which flies on through them.
        if (victim->PlayerID == PlayerID || victim->TeamIdx == TeamIDX)
            return;
        _isHit = true;
        victim->rpcAttackHit(PlayerID, CharacterID, WeaponID, AtkDamage, IsCritical, backwards);
    } else {
        FxManager::EnterFx3D(eFxID::FX_Default_Hit, GetNode().Position(), FromEuler(backwards));
    }
    Despawn();
}

} // namespace Velk::Mobile
