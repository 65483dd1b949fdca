/*
 * Carries an attack from the shot to the kill. OnFlashFX settles IsCritical and OnShoot reads it
 * for the damage, so the flash has to come first; the weapon then receives a ShotOrder. On the
 * victim's side OnAttackHit plays the effects and passes the damage to DecreaseHp, which changes
 * Hp only under state authority. When Hp reaches zero, rpcAddKillLog leads to OnAddKillLog, which
 * reports the kill and rewards the attacker.
 */
#include "combat/NetworkCharacter.h"

#include "base/Rounding.h"
#include "combat/HeroEffects.h"
#include "combat/Messages.h"
#include "combat/models/CharacterModel.h"
#include "combat/models/WeaponModel.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/Util.h"
#include "data/rules/CriticalHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "match/displays/CharacterHUD.h"
#include "match/displays/Indicator.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Mobile {
namespace {

constexpr int RoundsPerBurst = 5;
constexpr float GraveStoneHeight = 10;

} // namespace

void NetworkCharacter::OnFlashFX()
{
    if (_currState != eCharacterState::Attack)
        return;
    const Vec3 muzzle = _weaponModel->FlashTr().Position();
    const Vec3 soundPosition = Hero() == eCharacterID::Freya ? _characterModel->BodyTm().Position() : muzzle;
    SoundManager::PlaySound3D(EffectsOf(Hero()).ShotSound, soundPosition);
    if (!IsVisible())
        return;
    // With a CriticalPercent of 25, a roll of 25 is critical and one of 26 is not.
    IsCritical = CriticalPercent >= static_cast<float>(Engine::GetRandom().Range(1, 101));
    FxManager::EnterFx3D(FlashEffect(Hero(), Weapon(), IsCritical), muzzle, GetNode().Rotation());
}

void NetworkCharacter::OnShoot()
{
    // The state may have moved on since the attack began. Only the state authority fires, or each
    // device would launch a shot of its own.
    if (_currState != eCharacterState::Attack || !HasStateAuthority())
        return;
    // Ridav's attack is split over a burst, and the integer division drops the remainder: 502
    // gives 100 a round. The critical bonus and the subclass's correction are applied after the
    // split.
    const int plain = Hero() == eCharacterID::Ridav ? Atk / RoundsPerBurst : Atk.Get();
    const int damage = CorrectionAttackDamage(CriticalDamage(plain, IsCritical));
    _weaponModel->Attack(Runner(), OrderShot(ToEuler(GetNode().Rotation()), damage, IsCritical));
    if (IsMine())
        Message::Send(EnterVibrationMsg{.VibrationType = EffectsOf(Hero()).AttackVibration});
}

// Fills in what all shots share. Position and Template keep their defaults unless an AttackBySkill
// overload sets them, and the range is SightRange, not AtkRange.
ShotOrder NetworkCharacter::OrderShot(Vec3 euler, int damage, bool isCritical) const
{
    return {.AttackerID = PlayerID,
            .TeamIdx = TeamIdx,
            .CharacterID = Hero(),
            .WeaponID = Weapon(),
            .Euler = euler,
            .Range = SightRange,
            .Damage = damage,
            .IsCritical = isCritical};
}

// Unlike OnShoot, the AttackBySkill overloads check neither state nor authority; that is left to
// the caller.
void NetworkCharacter::AttackBySkill(Vec3 euler, int damage, bool isCritical)
{
    _weaponModel->Attack(Runner(), OrderShot(euler, damage, isCritical));
}

void NetworkCharacter::AttackBySkill(Vec3 position, Vec3 euler, int damage, bool isCritical)
{
    ShotOrder order = OrderShot(euler, damage, isCritical);
    order.Position = position;
    _weaponModel->Attack(Runner(), order);
}

void NetworkCharacter::AttackBySkill(std::string_view shotTemplate, Vec3 position, Vec3 euler, float distance,
                                     int damage, bool isCritical)
{
    ShotOrder order = OrderShot(euler, damage, isCritical);
    order.Template = shotTemplate;
    order.Position = position;
    order.Range = distance;
    _weaponModel->Attack(Runner(), order);
}

void NetworkCharacter::OnAttackHit(int attackerID, eCharacterID hero, eWeaponKind weapon, int damage, bool isCritical,
                                   Vec3 euler)
{
    // During a swipe or while hidden the hit is ignored altogether, with no sound, effect or
    // damage.
    if (_currState == eCharacterState::Swipe || IsHide)
        return;
    const Vec3 body = _characterModel->BodyTm().Position();
    SoundManager::PlaySound3D(EffectsOf(hero).HitSound, body);
    if (IsVisible())
        FxManager::EnterFx3D(HitEffect(hero, weapon, isCritical), body, FromEuler(euler));
    _characterModel->Hit();
    DecreaseHp(attackerID, damage, isCritical);
    if (IsMine())
        _indicator->Show(attackerID, body, euler);
    else
        Message::Send(HitPlayerMsg{.HitPlayerID = PlayerID, .AtkPlayerID = attackerID, .HitPlayerPos = Position()});
}

void NetworkCharacter::DecreaseHp(int attackerID, int value, bool isCritical)
{
    // Hits on someone already at zero end here, so one death doesn't send a second kill log.
    if (Hp <= 0)
        return;
    if (HasStateAuthority()) {
        // Clamped, since Hp may not go below zero: 120 hit for 300 becomes 0, while the text
        // further down still shows 300.
        Hp = std::max(0, Hp - value);
        if (Hp <= 0)
            rpcAddKillLog(attackerID);
        if (IsMine()) {
            if (Camera* camera = Camera::Main())
                Util::CameraShake(*camera, 0.1f, 0.05f, 10, 5);
            Message::Send(ShowDamageEffectMsg{});
        }
    }
    // Damage from the zone doesn't count as being hit at a box; only another attacker sets the
    // flag.
    if (attackerID != ZoneAttackerID && _currState == eCharacterState::GetBox)
        _isHitExistingBox = true;
    _characterHUD->ShowDamageText(isCritical ? eDamageType::Critical : eDamageType::Default, value, IsMine());
    AttackAlert(attackerID);
}

void NetworkCharacter::MagneticDecreaseHp()
{
    _magneticTimer = 0;
    // A tenth of the spawn health, whatever is left of it. Dividing by 10.0 keeps the fraction for
    // the rounding: 1238 gives 124, where integer division would give 123.
    DecreaseHp(ZoneAttackerID, RoundToInt(OriginHp / 10.0), false);
}

void NetworkCharacter::OnAddKillLog(int attackerID)
{
    ShowKillLogMsg kill{.VictimName = PlayerName, .VictimCharacterID = Hero(), .VictimPlayerID = PlayerID};
    // An attacker who can't be found is treated like the zone: the kill is reported as magnetic
    // and nobody is rewarded.
    NetworkCharacter* attacker = attackerID == ZoneAttackerID ? nullptr : FindCharacter(attackerID);
    kill.IsMagnetic = attacker == nullptr;
    if (attacker) {
        kill.AttackerName = attacker->PlayerName;
        kill.AttackerCharacterID = attacker->Hero();
        kill.AttackPlayerID = attackerID;
    }
    Message::Send(kill);
    // Kill options change replicated stats, so only the device with authority over the attacker
    // applies them.
    if (attacker && attacker->HasStateAuthority())
        attacker->EnterKillOption();
    if (IsVisible())
        FxManager::EnterFx3D(eFxID::FX_Die, Position());
}

void NetworkCharacter::OnDieEnter()
{
    // Every device enters the death state, but only one may create the gravestone.
    if (HasStateAuthority() && _currGameMode != eGameMode::Survival)
        NimbraLauncher::CreateGraveStone(Flattened(Position()) + Axis::Up * GraveStoneHeight);
}

} // namespace Velk::Mobile
