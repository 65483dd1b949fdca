/*
 * Finds the prefab of a weapon, puts it into a hero's hand and fires its shots. Configure and
 * OnCreate gather what the prefab holds, then Init or InitFromLobby prepares the weapon for its
 * place. Only Init sets the fire point, which Attack and GetLifeDistance read, so it has to come
 * before any shot.
 */
#include "combat/models/WeaponModel.h"

#include "combat/shots/NetworkProjectile.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Velk::Mobile {

VELK_COMPONENT(ReinforceFX);
VELK_COMPONENT(WeaponModel);

void ReinforceFX::Enter(int reinforceCount)
{
    constexpr int HighestCount = 10;
    constexpr int CountsPerTier = 3;
    // Rounds up to tiers of three: 1 to 3 give one glow, 4 to 6 two, 7 to 9 three, and 10 gives
    // (10 + 2) / 3 = 4. With 0, or a count above 10, no glow is lit.
    const int tier = reinforceCount > HighestCount ? 0 : (reinforceCount + CountsPerTier - 1) / CountsPerTier;
    for (int step = 1; Node * glow : {_step_1.Get(), _step_2.Get(), _step_3.Get(), _step_4.Get()})
        glow->SetActive(step++ <= tier);
}

WeaponModel::WeaponModel() = default;

std::string WeaponModel::PathOf(eWeaponKind kind, std::string_view name)
{
    const std::string prefix = fmt::format("Prefabs/Weapon/{}_", EnumName(kind));
    // The prefix ends in an underscore, so a kind whose name merely begins like another's does not
    // match it in the search below.
    if (const std::string path = prefix + std::string(name); Resources::Exists<Template>(path))
        return path;
    for (const std::string& path : Resources::List("Prefabs/Weapon"))
        if (path.starts_with(prefix))
            return path;
    Fatal("There is no weapon of the kind {}", EnumName(kind));
}

void WeaponModel::Configure(Fields& fields)
{
    _weaponKind = fields.Require<eWeaponKind>("kind");
    fields.Read("location", _weaponLocation);
    _shotTemplate = fields.Require<std::string>("shot");
    _hideMat = fields.Require<std::shared_ptr<Material>>("hideMat");
}

// Kept so that Hide can put it back after _hideMat.
void WeaponModel::OnCreate() { _baseMat = _baseMR->SharedMaterial(); }

void WeaponModel::Init(Node& parent, Node& fireTr, bool isMine, int reinforceCount)
{
    GetNode().SetParent(&parent);
    // The pose is reset after the new parent is set, because it is relative to that parent.
    GetNode().ResetLocalPose();
    _fireTr = fireTr;
    _reinforceFx->Enter(reinforceCount);
    GetNode().SetLayerOfTree(isMine ? eLayer::Player : eLayer::EnemyPlayer);
}

void WeaponModel::InitFromLobby(int reinforceCount)
{
    _reinforceFx->Enter(reinforceCount);
    GetNode().SetLayerOfTree(eLayer::LobbyPlayer);
}

void WeaponModel::Hide(bool isHidden) { _baseMR->SetMaterial(isHidden ? _hideMat : _baseMat); }

void WeaponModel::Attack(Online::SessionRunner& runner, const ShotOrder& order) const
{
    const Vec3 position = order.Position.value_or(_fireTr->Position());
    const Online::SpawnOptions options{position, FromEuler(order.Euler), runner.LocalPlayer()};
    runner.Spawn<NetworkProjectile>(order.Template.value_or(_shotTemplate), options, [&](NetworkProjectile& shot) {
        shot.PlayerID = order.AttackerID;
        shot.TeamIDX = order.TeamIdx;
        shot.CharacterID = order.CharacterID;
        shot.WeaponID = order.WeaponID;
        shot.AtkDamage = order.Damage;
        // The fire point's own z is taken off half the range: a range of 10 and a z of 1 let the
        // shot fly 4.
        shot.LifeDistance = GetLifeDistance(order.Range);
        // The same point as the spawn position, since the projectile measures the distance it has
        // flown from here.
        shot.FirePos = position;
        shot.IsCritical = order.IsCritical;
    });
}

} // namespace Velk::Mobile
