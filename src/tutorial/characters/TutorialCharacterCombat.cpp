/*
 * Runs the fighting side of a tutorial character: shots, hits, health, death, cooldowns and the
 * rewards for a kill. A hit passes from AttackHit to DecreaseHp, and when health reaches zero
 * AddKillLog looks up the attacker and has it apply its own kill options. Healing and damage both
 * end in SetHp, which keeps the number and the HUD together. Cooldowns and buffs are handed to
 * DurationSystem under the player's ID and a text key, so two effects of one player must not share
 * a key.
 */
#include "combat/HeroEffects.h"
#include "combat/models/CharacterModel.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/Util.h"
#include "data/rules/CriticalHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "match/DurationSystem.h"
#include "match/displays/CharacterHUD.h"
#include "tutorial/characters/TutorialCharacter.h"
#include "tutorial/pieces/HideInFog.h"
#include "tutorial/pieces/WeaponModel.h"

namespace Velk::Mobile {

namespace {

constexpr float KillClearDelay = 1.5f;
// How long a stat raised by a kill option stays raised.
constexpr float KillOptionSeconds = 10;

} // namespace

void TutorialCharacter::OnShoot()
{
    if (_currState != eCharacterState::Attack)
        return;
    IsAtkCool = true;
    // The damage is fixed at the moment of firing, from Atk and IsCritical as they stand now.
    _weaponModel->Attack(GetNode().Forward(), {.PlayerID = PlayerID,
                                               .CharacterID = CharacterID,
                                               .WeaponID = WeaponKind,
                                               .AtkDamage = CriticalDamage(Atk, IsCritical),
                                               .LifeDistance = AtkRange,
                                               .IsCritical = IsCritical});
}

void TutorialCharacter::OnFlashFX()
{
    if (_currState != eCharacterState::Attack)
        return;
    const Vec3 muzzle = _weaponModel->FlashTr().Position();
    // The sound plays even when fog hides the character; only the flash below depends on
    // visibility.
    if (CharacterID != eCharacterID::Freya)
        SoundManager::PlaySound3D(EffectsOf(CharacterID).ShotSound, muzzle);
    if (_hideInFog->IsVisible())
        FxManager::EnterFx3D(FlashEffect(CharacterID, WeaponKind, IsCritical), muzzle, GetNode().Rotation());
}

void TutorialCharacter::AttackHit(int attackerID, eCharacterID hero, eWeaponKind weapon, int damage, bool isCritical)
{
    // A hit during a swipe is dropped whole: no sound, effect, damage or message.
    if (_currState == eCharacterState::Swipe)
        return;
    const Vec3 body = _characterModel->BodyTm().Position();
    if (hero != eCharacterID::Freya)
        SoundManager::PlaySound3D(EffectsOf(hero).HitSound, body);
    // The effect uses the character's rotation with the sign of its Y angle flipped, so 30 becomes
    // -30.
    if (_hideInFog->IsVisible())
        FxManager::EnterFx3D(HitEffect(hero, weapon, isCritical), body,
                             FromEuler(ToEuler(GetNode().Rotation()) * Vec3(1, -1, 1)));
    _characterModel->Hit();
    DecreaseHp(attackerID, damage);
    if (!IsPlayer && _currChapter == eTutorialChapter::StartGame)
        Message::Send(HitPlayerMsg{.HitPlayerID = PlayerID, .AtkPlayerID = attackerID, .HitPlayerPos = Position()});
}

void TutorialCharacter::SetHp(int hp)
{
    // The value is stored as given, so IncreaseHp and DecreaseHp do the clamping before they call.
    Hp = hp;
    _characterHUD->SetHpUI(Hp, OriginHp);
}

void TutorialCharacter::IncreaseHp(int value)
{
    // Healing can't bring back the dead, and it stops at OriginHp: 90 of 100 plus 20 gives 100.
    if (Hp > 0)
        SetHp(std::min(OriginHp, Hp + value));
}

void TutorialCharacter::DecreaseHp(int attackerID, int amount)
{
    // Without this, further hits on a dead character would log the same death again.
    if (Hp <= 0)
        return;
    if (IsPlayer) {
        if (Camera* camera = Camera::Main())
            Util::CameraShake(*camera, 0.1f, 0.05f, 10, 5);
        Message::Send(ShowDamageEffectMsg{});
    }
    // Nobody can lose more than half before the lesson that is about it.
    const bool isSpared = _currChapter <= (IsPlayer ? eTutorialChapter::Kill : eTutorialChapter::UseDoubleTab);
    // While spared, the floor is half of OriginHp: with 60 of 100 left, a hit of 30 leaves 50, not
    // 30. Afterwards the floor is 0, so Hp never goes negative and the test for death can compare
    // with 0 exactly.
    SetHp(std::max(Hp - amount, isSpared ? OriginHp / 2 : 0));
    if (Hp == 0)
        AddKillLog(attackerID);
}

void TutorialCharacter::AddKillLog(int attackerID)
{
    ShowKillLogMsg kill{.VictimName = PlayerName, .VictimCharacterID = CharacterID, .VictimPlayerID = PlayerID};
    // A death by the zone has no attacker to name, so the message goes out with only the victim
    // filled in.
    if (attackerID == ZoneAttackerID) {
        kill.IsMagnetic = true;
        Message::Send(kill);
    }
    for (TutorialCharacter* other : Node::Root().FindAllInTree<TutorialCharacter>()) {
        if (other->IsPlayer && attackerID != ZoneAttackerID)
            DelayChapterClear(eTutorialChapter::Kill, KillClearDelay);
        if (other->PlayerID != attackerID)
            continue;
        kill.AttackerName = other->PlayerName;
        kill.AttackerCharacterID = other->CharacterID;
        kill.AttackPlayerID = attackerID;
        Message::Send(kill);
        // Runs on the attacker, whose own options decide the reward, not on the victim that is
        // writing the log.
        other->EnterKillOption();
        break;
    }
    if (_hideInFog->IsVisible())
        FxManager::EnterFx3D(eFxID::FX_Die, Position());
}

void TutorialCharacter::Collapse()
{
    // Takes the body out of physics and hides its HUD before OnDieEnter is called.
    _rb->SetKinematic(true);
    GetNode().Get<CapsuleCollider>().SetEnabled(false);
    _characterHUD->GetNode().SetActive(false);
    _hideInFog->Clear();
    OnDieEnter();
}

void TutorialCharacter::OnDieAnimEnd() { _characterModel->Die(); }

void TutorialCharacter::RecoverByMovement()
{
    // Advances the option by one fixed step, so this must run once per physics step. It heals only
    // on the steps that yield a percentage.
    if (const std::optional<float> percent = _characterOption.SetMovementOption(Engine::FixedDeltaTime))
        IncreaseHp(PercentOf(OriginHp, *percent));
}

void TutorialCharacter::StartCooldown(eNetworkButtonID button)
{
    SkillSlot& slot = _skillObjs.at(button);
    slot.IsCool = true;
    // The callback keeps a reference to the slot, so the entry must stay in _skillObjs while the
    // cooldown runs.
    const Action ready = Guard([&slot] { slot.IsCool = false; });
    DurationSystem::Run(PlayerID, CooldownKey(button), slot.CoolTime, ready, ready);
    if (IsPlayer)
        Message::Send(SkillCooldownEnterMsg{.ButtonID = button, .Cooldown = slot.CoolTime});
}

void TutorialCharacter::CutCooldown(eNetworkButtonID button, float percent)
{
    // The new time is a share of the full cooldown, not of what is left: 30 percent of 10 seconds
    // is 3. The message goes out only if the timer accepted it.
    const float seconds = _skillObjs.at(button).CoolTime * percent / 100;
    if (DurationSystem::SetTimer(PlayerID, CooldownKey(button), seconds))
        Message::Send(SkillCooldownEnterMsg{.ButtonID = button, .Cooldown = seconds, .IsRecovery = true});
}

// Adds an amount to a stat for KillOptionSeconds and then takes the same amount off again. T is
// deduced from both arguments, so the amount must have exactly the stat's type.
template <class T>
void TutorialCharacter::Buff(T& stat, T amount, eFxID effect, const std::string& key)
{
    // A buff already running under this key is only reset. Adding the amount again would stack it
    // with every kill.
    if (DurationSystem::Reset(PlayerID, key))
        return;
    stat += amount;
    ActiveFX(effect, true, true);
    // The stat is captured by reference and the amount by value: Atk raised from 100 to 120 loses
    // exactly those 20. The stat must therefore be a member that lives as long as this character.
    const Action undo = Guard([this, &stat, amount, effect] {
        ActiveFX(effect, false, true);
        stat -= amount;
    });
    DurationSystem::Run(PlayerID, key, KillOptionSeconds, undo, undo);
}

void TutorialCharacter::EnterKillOption()
{
    using enum eKillOptionKind;
    for (const auto& [kind, percent] : _characterOption.GetKillOptions()) {
        // The option's name doubles as the timer key, so different kinds of buff run side by side.
        const std::string key(EnumName(kind));
        switch (kind) {
        case AttackSkillCooldown: CutCooldown(eNetworkButtonID::DoubleTab, percent); break;
        case DefenceSkillCooldown: CutCooldown(eNetworkButtonID::Swipe, percent); break;
        case RecoveryHP_Once: IncreaseHp(PercentOf(OriginHp, percent)); break;
        // Shares are taken from the Origin values, not the current ones, so a buff is the same
        // size whatever else is active.
        case IncreaseAttack: Buff(Atk, PercentOf(OriginAtk, percent), eFxID::FX_Opt_AttackUp, key); break;
        case IncreaseAttackSpeed: Buff(AtkSpd, OriginAtkSpd * percent / 100, eFxID::FX_Opt_AttackSpdUp, key); break;
        // This stat is already a percentage, so the option is added as points: 20 and 5 give 25.
        case IncreaseCirtical: Buff(CriticalPercent, percent, eFxID::FX_Opt_CriUp, key); break;
        case IncreaseMoveSpeed: Buff(MoveSpd, OriginMoveSpd * percent / 100, eFxID::FX_Opt_SpeedUp, key); break;
        }
    }
}

void TutorialCharacter::ActiveFX(eFxID id, bool isActive, bool isLoop)
{
    // One-shot effects ignore isActive. Looped ones are kept in _buffFxs, at most one for each ID,
    // and stopping one also removes its entry so that it can start again later.
    if (!isLoop)
        FxManager::EnterFx3D(id, Position());
    else if (isActive && !_buffFxs.contains(id))
        _buffFxs[id] = FxManager::EnterFx3DLoop(id, ModelRoot());
    else if (!isActive && _buffFxs.contains(id))
        FxManager::ExitFx3D(id, _buffFxs.extract(id).mapped().Get());
}

} // namespace Velk::Mobile
