#pragma once

#include "combat/NetworkCharacter.h"

namespace Velk {
class Collider;
}

namespace Velk::Mobile {

// A shot. The shooter's device pushes it, judges what it hits and removes it; the others only watch it fly.
class NetworkProjectile final : public Online::NetComponent {
public:
    Replicated<int> PlayerID{this, NetworkCharacter::Ids};
    Replicated<int> TeamIDX{this, NetworkCharacter::Ids};
    Replicated<eCharacterID> CharacterID{this};
    Replicated<eWeaponKind> WeaponID{this};
    Replicated<int> AtkDamage{this, NetworkCharacter::Points};
    Replicated<float> LifeDistance{this, Range{0, 1'000}};
    Replicated<Vec3> FirePos{this, Range{-1'000, 1'000}};
    Replicated<bool> IsCritical{this};

    NetworkProjectile();

private:
    void Configure(Fields& fields) override;
    void OnCreate() override;
    void Spawned() override;
    void Tick() override;
    void Despawned() override;

    void OnContact(Collider& other);

    Bound<Node> _defaultObject{this, "_defaultObject"};
    Bound<Node> _criticalObject{this, "_criticalObject"};
    Bound<Online::NetRigidbody> _nrb{this};
    Bound<Collider> _trigger{this};
    float _power = 1300;
    bool _isHit = false;
};

} // namespace Velk::Mobile
