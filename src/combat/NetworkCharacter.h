#pragma once

#include "combat/CharacterOption.h"
#include "combat/CharacterState.h"
#include "combat/TeamMember.h"
#include "core/Subscriptions.h"
#include "core/effects/FxID.h"
#include "engine/scene/Bound.h"
#include "match/map/Spawner.h"
#include "online/session/NetComponent.h"

namespace Velk {
class Animator;
class CapsuleCollider;
class FogUnit;
} // namespace Velk

namespace Velk::Online {
class NetRigidbody;
}

namespace Velk::Mobile {

class ACharaterState;
class ASkillBase;
class CharacterHUD;
class CharacterModel;
class CharacterVisibleChecker;
class FxBase;
class Indicator;
class RangeRender;
class SearchTarget;
class WeaponModel;
struct GameEndMsg;
struct GameStartMsg;
struct ShotOrder;

// A fighter in a match, a player's or a bot. Every device runs its states, animations and effects; only its state
// authority decides the next state and changes its numbers.
class NetworkCharacter : public Online::NetComponent, public TeamMember {
public:
    static constexpr Range Ids{-1, 1'000'000};
    static constexpr Range Points{0, 99'999'999};
    static constexpr Range Rates{0, 10'000};
    static constexpr Range Counts{0, 1'000};
    static constexpr Range Codes{0, 999'999};
    static constexpr Range Heroes = Online::RangeOf<eCharacterID>();
    static constexpr Range Weapons = Online::RangeOf<eWeaponKind>();

    Replicated<int> PlayerID{this, Ids};
    Replicated<int> CharacterID{this, Heroes};
    Replicated<int> WeaponKind{this, Weapons};
    Replicated<std::string> WeaponName{this};
    Replicated<Vec3> Direction{this, Range{-1, 1}};
    // Where the latest skill was aimed.
    Replicated<Vec3> LastDirection{this, Range{-1, 1}};
    Replicated<std::string> PlayerName{this};
    Replicated<int> Hp{this, Points, &NetworkCharacter::OnHpChanged};
    Replicated<int> Atk{this, Points};
    Replicated<float> MoveSpd{this, Rates};
    Replicated<float> CriticalPercent{this, Rates};
    Replicated<float> AtkSpd{this, Range{0, 100}};
    Replicated<float> AtkRange{this, Counts};
    Replicated<float> SightRange{this, Counts};
    Replicated<bool> IsCritical{this};
    Replicated<int> DoubletabSkillCode{this, Codes};
    Replicated<int> SwipeSkillCode{this, Codes};
    Replicated<float> AnimLength{this, Counts};
    Replicated<int> CurrPotionCnt{this, Counts};
    Replicated<int> ReinforceCnt{this, Counts};
    Replicated<int> TeamIdx{this, Ids};
    Replicated<int> GradeIdx{this, Counts};
    Replicated<int> AwakeningCount{this, Counts};
    Replicated<int> SkinCode{this, Codes};
    Replicated<bool> IsHide{this};
    Replicated<bool> IsAtkBtn{this};
    Replicated<bool> IsReserveAtk{this};
    Replicated<bool> IsGetCraftingBox{this};
    Replicated<float> BattlePower{this, Range{0, 2'000'000}};

    // The attacker's id, hero and weapon kind, the damage, whether it is critical, and the Euler angles towards it.
    RemoteCall<int, eCharacterID, eWeaponKind, int, bool, Vec3> rpcAttackHit{
        this, &NetworkCharacter::OnAttackHit, eCaller::Anyone, Ids, Points, Range{0, 540}};
    RemoteCall<int> rpcIncreaseHP{this, &NetworkCharacter::OnIncreaseHp, eCaller::Anyone, Points};
    RemoteCall<int> rpcShowInceaseHpText{this, &NetworkCharacter::ShowRecovery, eCaller::Anyone, Points};
    RemoteCall<int> rpcAddKillLog{this, &NetworkCharacter::OnAddKillLog, eCaller::Authority, Ids};
    // The effect, whether it starts or stops, and whether it loops.
    RemoteCall<eFxID, bool, bool> rpcActiveFX{this, &NetworkCharacter::OnActiveFx, eCaller::Anyone};
    RemoteCall<eCharacterState> rpcSetCharacterStateIdx{this, &NetworkCharacter::OnSetStateIdx, eCaller::Authority};

    // The stats as they were at the spawn; OriginHp is the most it can have.
    int OriginHp = 0;
    int OriginAtk = 0;
    float OriginAtkSpd = 0;
    float OriginMoveSpd = 0;
    // On the local player's side, as the player's own character is too.
    bool IsSameTeam = false;
    Ref<NetworkCharacter> Target;
    // What the animation's skill event does; empty outside the two skill states.
    Action OnSkillExecute;

    NetworkCharacter();
    ~NetworkCharacter() override;

    // The spawned character that a collider belongs to, if any.
    static NetworkCharacter* Of(const Component& collider);
    // Those whose bodies reach into the sphere, nearest first. The dead have none.
    static std::vector<NetworkCharacter*> Within(Vec3 center, float radius);

    // The local player's own character, as opposed to a bot that this device runs.
    bool IsMine() const { return IsSpawned() && Runner().LocalPlayer() == PlayerID; }
    virtual bool IsBot() const = 0;
    // True from the fatal hit on, a tick before the state follows.
    bool IsDead() const { return Hp <= 0 || _currState == eCharacterState::Die; }
    // Whether the local player can see it.
    bool IsVisible() const;
    eCharacterState CurrState() const { return _currState; }
    eCharacterID Hero() const { return static_cast<eCharacterID>(CharacterID.Get()); }
    eWeaponKind Weapon() const { return static_cast<eWeaponKind>(WeaponKind.Get()); }
    Vec3 Position() const { return GetNode().Position(); }
    std::optional<Card> TeamCard() const override;

    Animator& Anim() const { return *_anim; }
    Online::NetRigidbody& NRB() const { return *_nrb; }
    CharacterHUD& GetCharacterHUD() const { return *_characterHUD; }
    CharacterModel& GetCharacterModel() const { return *_characterModel; }
    WeaponModel& GetWeaponModel() const;
    SearchTarget& GetSearchTarget() const { return *_searchTarget; }
    CharacterOption& GetCharacterOption() { return _characterOption; }
    // All that others see of it.
    Node& ModelRoot() const { return GetNode().Child(0); }
    // What its effects are attached to, so that they go out of sight with it.
    Node& EffectRoot() const { return *_effectRoot; }
    // Null when the button's code names no skill.
    // The skill objects, by button.
    ASkillBase* GetSkillObjs(eNetworkButtonID button) const { return SlotOf(button).Skill.get(); }
    bool IsCooling(eNetworkButtonID button) const { return SlotOf(button).IsCool; }

    // Does nothing without state authority.
    void SetCharacterStateIdx(eCharacterState next);
    void CheckCharacterStateDefault();
    void SetExistsBox(bool isAtBox) { _isExistsBox = isAtBox; }
    void AddBox(eTileSpawnType kind);

    void AttackBySkill(Vec3 euler, int damage, bool isCritical);
    void AttackBySkill(Vec3 position, Vec3 euler, int damage, bool isCritical);
    void AttackBySkill(std::string_view shotTemplate, Vec3 position, Vec3 euler, float distance, int damage,
                       bool isCritical);

    void DecreaseHp(int attackerID, int value, bool isCritical);
    void IncreaseHp(int value);
    virtual void UsePotion();
    void EnterBuff(eBuffID buff);
    void EnterKillOption();
    // While the timer of that key runs, these only restart it.
    void Buff_Atk(const std::string& key, float percent, float duration);
    void Buff_AtkSpd(const std::string& key, float percent, float duration);
    void Buff_Critical(const std::string& key, float percent, float duration);
    void Buff_MoveSpd(const std::string& key, float percent, float duration);

    virtual void Hide(bool isHidden);

    // For its states and skills, which call them on every device.
    virtual void CharacterRotate() {}
    virtual void CharacterStop() {}
    virtual void CharacterWalk() {}
    virtual void CharacterRun() {}
    virtual void CharacterChase() {}
    virtual void CharacterDodge() {}
    virtual void CharacterTeleport(Vec3) {}
    virtual void OnDieEnter();
    // Turns at once. Does nothing without state authority, or for a zero direction.
    void Face(Vec3 direction);
    void RecoverByMovement();
    void StartCooldown(eNetworkButtonID button);
    // From now on it stays where it is, and shots and walkers pass through it.
    void DisableBody();

protected:
    void OnCreate() override;
    void Spawned() override;
    void AuthorityGained() override;
    void Tick() override;
    void Despawned() override;

    virtual void OnSetState() {}
    virtual void OnDespawned() {}
    virtual void OnGameStart(const GameStartMsg&);
    virtual void OnGameEnd(const GameEndMsg&);
    virtual int CorrectionAttackDamage(int damage) const { return damage; }
    virtual void AttackAlert(int /*attackerID*/) {}
    virtual void CheckInput() {}
    virtual void CheckCharacterState();
    virtual void MagneticDecreaseHp();

    void AddState(eCharacterState id, std::unique_ptr<ACharaterState> state);
    bool IsUsingSkill() const;
    NetworkCharacter* FindCharacter(int playerID) const;
    void StopLoopEffectsEverywhere();

    Bound<RangeRender> _sightRange{this};
    eGameMode _currGameMode = eGameMode::BattleRoyal;
    bool _isGameStart = false;
    Subscriptions _subscriptions;

private:
    struct SkillSlot {
        std::unique_ptr<ASkillBase> Skill;
        float CoolTime = 0;
        bool IsCool = false;
    };

    SkillSlot& SlotOf(eNetworkButtonID button) { return _skillSlots.at(ToInt(button)); }
    const SkillSlot& SlotOf(eNetworkButtonID button) const { return _skillSlots.at(ToInt(button)); }

    void ResetLocalState();
    void SetStates();
    void SetWeapon();
    void SetSkillData();
    void SetDisplays();
    void SetHideInFog();
    bool HasFog() const;
    void CheckZone();

    void OnSetStateIdx(eCharacterState next);
    void OnHpChanged();
    void OnAttackHit(int attackerID, eCharacterID hero, eWeaponKind weapon, int damage, bool isCritical, Vec3 euler);
    void OnAddKillLog(int attackerID);
    void OnIncreaseHp(int value);
    void ShowRecovery(int value);
    void OnActiveFx(eFxID id, bool isActive, bool isLoop);
    void EndLoopEffects();

    void OnFlashFX();
    void OnShoot();
    void OnFootStepRun();

    ShotOrder OrderShot(Vec3 euler, int damage, bool isCritical) const;
    bool Heal(int value);
    template <class T>
    void Buff(Replicated<T>& stat, T amount, eFxID effect, const std::string& key, float duration);
    void CutCooldown(eNetworkButtonID button, float percent);

    Bound<Animator> _anim{this};
    Bound<Online::NetRigidbody> _nrb{this};
    Bound<CapsuleCollider> _collider{this};
    Bound<FogUnit> _fogUnit{this};
    Bound<CharacterModel> _characterModel{this};
    Bound<CharacterVisibleChecker> _visibleChecker{this};
    Bound<SearchTarget> _searchTarget{this};
    Bound<CharacterHUD> _characterHUD{this};
    Bound<Indicator> _indicator{this};
    Bound<Node> _effectRoot{this, "_effectRoot"};
    Ref<WeaponModel> _weaponModel;

    eCharacterState _currState = eCharacterState::Idle;
    std::map<eCharacterState, std::unique_ptr<ACharaterState>> _states;
    std::array<SkillSlot, 2> _skillSlots; // Swipe, DoubleTab
    std::map<eFxID, Ref<FxBase>> _loopFxs;
    CharacterOption _characterOption;
    bool _isExistsBox = false;
    bool _isHitExistingBox = false;
    float _magneticTimer = 0;
};

} // namespace Velk::Mobile
