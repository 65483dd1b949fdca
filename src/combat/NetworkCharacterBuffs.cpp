/*
 * Heals a character, raises its stats for a time, runs its looping effects and times its skill
 * cooldowns. Healing goes through Heal, which writes Hp only under state authority; stat changes
 * go through Buff, which adds an amount and leaves its removal to a DurationSystem timer. Timers
 * are found by player id and key, so the key decides whether a buff restarts or adds to another.
 * Shares of health, attack and speed are taken from the Origin stats, so buffs add up and don't
 * compound.
 */
#include "combat/NetworkCharacter.h"

#include "base/Rounding.h"
#include "combat/Messages.h"
#include "combat/models/CharacterModel.h"
#include "core/Messages.h"
#include "core/effects/FxManager.h"
#include "engine/scene/Engine.h"
#include "match/DurationSystem.h"
#include "match/displays/CharacterHUD.h"

namespace Velk::Mobile {
namespace {

constexpr float PotionPercent = 20;
constexpr float PadPercent = 20;
constexpr float PadSeconds = 5;
constexpr float KillOptionSeconds = 3;

// Ties a pad to its timer key and to the method that applies it. A buff id without a row in
// StatPads heals instead.
struct StatPad {
    eBuffID Id;
    const char* Key;
    void (NetworkCharacter::*Apply)(const std::string&, float, float);
};

constexpr std::array StatPads{
    StatPad{eBuffID::Atk, "BuffAtk", &NetworkCharacter::Buff_Atk},
    StatPad{eBuffID::AtkSpd, "BuffAtkSpd", &NetworkCharacter::Buff_AtkSpd},
    StatPad{eBuffID::MoveSpd, "BuffMoveSpd", &NetworkCharacter::Buff_MoveSpd},
};

} // namespace

// The result tells whether the character is alive, not whether Hp changed, so devices without
// state authority still go on to show the number. The sum is capped: 950 of 1000 healed by 200
// gives 1000, though 200 is shown.
bool NetworkCharacter::Heal(int value)
{
    if (IsDead())
        return false;
    if (HasStateAuthority())
        Hp = std::min(OriginHp, Hp + value);
    return true;
}

void NetworkCharacter::IncreaseHp(int value)
{
    if (Heal(value))
        rpcShowInceaseHpText(value);
}

// Handles rpcIncreaseHP, so it shows the number itself, where IncreaseHp sends a call for that.
void NetworkCharacter::OnIncreaseHp(int value)
{
    if (Heal(value))
        ShowRecovery(value);
}

void NetworkCharacter::ShowRecovery(int value)
{
    _characterHUD->ShowDamageText(eDamageType::RecoveryHP, value, IsMine());
}

// Takes off one potion without looking at the count, so the caller has to make sure that one is
// left. With an OriginHp of 3000 it heals 600.
void NetworkCharacter::UsePotion()
{
    if (IsDead())
        return;
    IncreaseHp(PercentOf(OriginHp, PotionPercent));
    FxManager::EnterFx3D(eFxID::FX_IncreaseHP, _characterModel->BodyTm().Position());
    CurrPotionCnt -= 1;
}

void NetworkCharacter::RecoverByMovement()
{
    // The option is given the step's time even at full health; only the healing is skipped then.
    const float percent = _characterOption.SetMovementOption(Engine::FixedDeltaTime).value_or(0);
    if (percent != 0 && Hp < OriginHp)
        IncreaseHp(PercentOf(OriginHp, percent));
}

// Adds the amount once per key: while that key's timer runs, a second call restarts the time and
// leaves the stat alone. Buffs of the same stat under different keys do add up.
template <class T>
void NetworkCharacter::Buff(Replicated<T>& stat, T amount, eFxID effect, const std::string& key, float duration)
{
    if (DurationSystem::Reset(PlayerID, key))
        return;
    stat += amount;
    rpcActiveFX(effect, true, true);
    // Takes off the very amount that was added, not a percentage worked out anew, so the stat
    // returns to where it was. Both of Run's callbacks get this action. It holds this and a
    // reference to a member, so it is valid only as long as the character exists.
    const Action end = Guard([this, &stat, amount, effect] {
        rpcActiveFX(effect, false, true);
        stat -= amount;
    });
    DurationSystem::Run(PlayerID, key, duration, end, end);
}

void NetworkCharacter::Buff_Atk(const std::string& key, float percent, float duration)
{
    Buff(Atk, PercentOf(OriginAtk, percent), eFxID::FX_Opt_AttackUp, key, duration);
}

void NetworkCharacter::Buff_AtkSpd(const std::string& key, float percent, float duration)
{
    Buff(AtkSpd, percent * 0.01f * OriginAtkSpd, eFxID::FX_Opt_AttackSpdUp, key, duration);
}

void NetworkCharacter::Buff_Critical(const std::string& key, float percent, float duration)
{
    // Added as points, not as a share of the current chance: 10 with a buff of 5 becomes 15.
    Buff(CriticalPercent, percent, eFxID::FX_Opt_CriUp, key, duration);
}

void NetworkCharacter::Buff_MoveSpd(const std::string& key, float percent, float duration)
{
    Buff(MoveSpd, percent * 0.01f * OriginMoveSpd, eFxID::FX_Opt_SpeedUp, key, duration);
}

void NetworkCharacter::EnterBuff(eBuffID buff)
{
    const auto taken = std::ranges::find(StatPads, buff, &StatPad::Id);
    if (taken == StatPads.end()) {
        IncreaseHp(PercentOf(OriginHp, PadPercent));
        return;
    }
    // Only one stat pad lasts at a time, so the timers of the others are stopped first. Kill
    // option buffs run under other keys and are left alone.
    for (const StatPad& pad : StatPads)
        if (pad.Id != buff)
            DurationSystem::Stop(PlayerID, pad.Key);
    std::invoke(taken->Apply, this, taken->Key, PadPercent, PadSeconds);
}

void NetworkCharacter::OnActiveFx(eFxID id, bool isActive, bool isLoop)
{
    if (!isLoop) {
        if (isActive)
            FxManager::EnterFx3D(id, Position());
    } else if (isActive) {
        // At most one looping effect per id; a second one would have no entry here through which
        // to end it.
        if (!_loopFxs.contains(id))
            _loopFxs.emplace(id, FxManager::EnterFx3DLoop(id, EffectRoot()));
    } else if (const auto running = _loopFxs.extract(id)) {
        FxManager::ExitFx3D(id, running.mapped().Get());
    }
}

void NetworkCharacter::StopLoopEffectsEverywhere()
{
    // Walks a copy, because OnActiveFx removes entries from _loopFxs and would invalidate the
    // iteration if the call is handled here at once.
    for (const auto& [id, effect] : std::map(_loopFxs))
        rpcActiveFX(id, false, true);
}

void NetworkCharacter::EndLoopEffects()
{
    for (const auto& [id, effect] : std::exchange(_loopFxs, {}))
        FxManager::ExitFx3D(id, effect.Get());
}

void NetworkCharacter::StartCooldown(eNetworkButtonID button)
{
    SkillSlot& slot = SlotOf(button);
    slot.IsCool = true;
    // The reference to the slot stays good because the slots sit in a fixed array inside the
    // character.
    const Action end = Guard([&slot] { slot.IsCool = false; });
    DurationSystem::Run(PlayerID, CooldownKey(button), slot.CoolTime, end, end);
    if (IsMine())
        Message::Send(SkillCooldownEnterMsg{.ButtonID = button, .Cooldown = slot.CoolTime});
}

void NetworkCharacter::CutCooldown(eNetworkButtonID button, float percent)
{
    // A share of the full cooldown, not of the time still left: 30 percent of 10 gives 3.
    const float cut = percent * SlotOf(button).CoolTime * 0.01f;
    if (DurationSystem::SetTimer(PlayerID, CooldownKey(button), cut))
        Message::Send(SkillCooldownEnterMsg{.ButtonID = button, .Cooldown = cut, .IsRecovery = true});
}

void NetworkCharacter::EnterKillOption()
{
    if (IsMine())
        Message::Send(EnterVibrationMsg{.VibrationType = eVibrationType::Kill});

    using enum eKillOptionKind;
    for (const auto& [kind, value] : _characterOption.GetKillOptions()) {
        // The option's name is the timer key, so another kill within the three seconds restarts
        // that buff and doesn't stack it.
        const std::string key(EnumName(kind));
        switch (kind) {
        case AttackSkillCooldown: CutCooldown(eNetworkButtonID::DoubleTab, value); break;
        case DefenceSkillCooldown: CutCooldown(eNetworkButtonID::Swipe, value); break;
        case RecoveryHP_Once: IncreaseHp(PercentOf(OriginHp, value)); break;
        case IncreaseAttack: Buff_Atk(key, value, KillOptionSeconds); break;
        case IncreaseAttackSpeed: Buff_AtkSpd(key, value, KillOptionSeconds); break;
        case IncreaseCirtical: Buff_Critical(key, value, KillOptionSeconds); break;
        case IncreaseMoveSpeed: Buff_MoveSpd(key, value, KillOptionSeconds); break;
        }
    }
}

void NetworkCharacter::AddBox(eTileSpawnType kind)
{
    _isExistsBox = false;
    if (kind == eTileSpawnType::CraftingBox) {
        if (HasStateAuthority())
            IsGetCraftingBox = true;
        if (IsMine())
            Message::Send(GetCraftingBoxMsg{});
    }
    if (IsMine()) {
        Message::Send(GetBoxMsg{.PlayerID = PlayerID, .BoxType = kind});
        Message::Send(EnterVibrationMsg{.VibrationType = eVibrationType::GetBox});
    }
}

} // namespace Velk::Mobile
