#pragma once

#include "data/Enums.h"
#include "engine/scene/Bound.h"

namespace Velk {
struct Material;
class MeshVisual;
} // namespace Velk

namespace Velk::Online {
class SessionRunner;
}

namespace Velk::Mobile {

VELK_ENUM(eWeaponLocation, None, RightHand, LeftHand);

// The glow of a reinforced weapon, in four steps that add up.
class ReinforceFX final : public Component {
public:
    void Enter(int reinforceCount);

private:
    Bound<Node> _step_1{this, "_step_1"};
    Bound<Node> _step_2{this, "_step_2"};
    Bound<Node> _step_3{this, "_step_3"};
    Bound<Node> _step_4{this, "_step_4"};
};

// One shot to be fired. What is left out is the weapon's own: its shot, from its fire point.
struct ShotOrder {
    int AttackerID = 0;
    int TeamIdx = 0;
    eCharacterID CharacterID = eCharacterID::Rurur;
    eWeaponKind WeaponID = eWeaponKind::Spear;
    Vec3 Euler{0};
    float Range = 0;
    int Damage = 0;
    bool IsCritical = false;
    std::optional<Vec3> Position;
    std::optional<std::string_view> Template;
};

// The weapon in a hero's hand, in battle and in the lobby.
class WeaponModel final : public Component {
public:
    WeaponModel();

    // A name that is no delivered weapon, as another device might send, gives the first weapon of that kind.
    static std::string PathOf(eWeaponKind kind, std::string_view name);

    void Init(Node& parent, Node& fireTr, bool isMine, int reinforceCount);
    void InitFromLobby(int reinforceCount);
    void Hide(bool isHidden);

    eWeaponKind WeaponKind() const { return _weaponKind; }
    eWeaponLocation WeaponLocation() const { return _weaponLocation; }
    Node& FlashTr() const { return *_fireTr; }

    // A shot ends half the range away from its shooter.
    float GetLifeDistance(float range) const { return range * 0.5f - _fireTr->LocalPosition().z; }
    void Attack(Online::SessionRunner& runner, const ShotOrder& order) const;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override;

    eWeaponKind _weaponKind = eWeaponKind::Spear;
    eWeaponLocation _weaponLocation = eWeaponLocation::None;
    std::string _shotTemplate;
    Bound<MeshVisual> _baseMR{this, "_baseMR"};
    std::shared_ptr<Material> _baseMat;
    std::shared_ptr<Material> _hideMat;
    Ref<Node> _fireTr;
    Bound<ReinforceFX> _reinforceFx{this};
};

} // namespace Velk::Mobile
