/*
 * Fires projectiles that live and do their damage locally. WeaponModel::Init hangs the weapon on
 * its parent and stores the node to fire from, so it must run before Attack. Attack creates a
 * projectile turned towards the direction, and the projectile then pushes itself along its own
 * forward axis and ends itself.
 */
#include "tutorial/pieces/WeaponModel.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile {

// Flies straight on until it has gone its distance or meets anything but its shooter.
class TutorialProjectile final : public Component {
public:
    void Init(const Tutorial::Shot& shot, Vec3 firePosition)
    {
        constexpr float LaunchForce = 1300;
        _shot = shot;
        _firePos = firePosition;
        _criticalObject->SetActive(shot.IsCritical);
        _defaultObject->SetActive(!shot.IsCritical);
        _collider->TriggerEntered.Add(this, &TutorialProjectile::OnTouch);
        _rb->AddForce(GetNode().Forward() * LaunchForce);
    }

private:
    void OnFixedStep() override
    {
        // This measures the straight distance from the muzzle, not the time in flight.
        if (glm::distance(GetNode().Position(), _firePos) > _shot.LifeDistance)
            GetNode().Destroy();
    }

    void OnTouch(Collider& other)
    {
        auto* victim = other.GetNode().Find<TutorialCharacter>();
        // The shot starts close to its shooter, so touching them must not end it.
        if (victim && victim->PlayerID == _shot.PlayerID)
            return;
        // Several colliders can be touched before the node is gone; the flag lets only the first
        // victim take damage. Anything that is not a character just ends the shot.
        if (victim && !std::exchange(_isHit, true))
            victim->AttackHit(_shot.PlayerID, _shot.CharacterID, _shot.WeaponID, _shot.AtkDamage, _shot.IsCritical);
        GetNode().Destroy();
    }

    Bound<Node> _defaultObject{this, "_defaultObject"};
    Bound<Node> _criticalObject{this, "_criticalObject"};
    Bound<Rigidbody> _rb{this};
    Bound<Collider> _collider{this};
    Tutorial::Shot _shot;
    Vec3 _firePos{0};
    bool _isHit = false;
};

VELK_COMPONENT(TutorialProjectile);

namespace Tutorial {

VELK_COMPONENT(WeaponModel);

void WeaponModel::Configure(Fields& fields)
{
    _weaponKind = fields.Require<eWeaponKind>("kind");
    fields.Read("location", _weaponLocation);
    _projectileTemplate = fields.Require<std::string>("shot");
}

void WeaponModel::Init(Node& parent, Node& fireTr, bool isMine)
{
    GetNode().SetParent(&parent);
    GetNode().ResetLocalPose();
    // The layer tells the player's own weapon from those of opponents.
    GetNode().SetLayerOfTree(isMine ? eLayer::Player : eLayer::EnemyPlayer);
    _fireTr = fireTr;
}

void WeaponModel::Attack(Vec3 direction, const Shot& shot) const
{
    // The muzzle is both the starting point and the origin for LifeDistance. The weapon must sit
    // under a TutorialCharacter, since the result of the search is used unchecked.
    const Vec3 muzzle = _fireTr->Position();
    // Beside its shooter, so that it goes with the scene.
    Node* field = GetNode().FindInParents<TutorialCharacter>()->GetNode().Parent();
    Instantiate(_projectileTemplate, {.Parent = field, .Position = muzzle, .Rotation = LookRotation(direction)})
        .Get<TutorialProjectile>()
        .Init(shot, muzzle);
}

} // namespace Tutorial
} // namespace Velk::Mobile
