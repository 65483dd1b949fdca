/*
 * Declares the base for the tutorial's fighters, holding their stats, skill slots, state objects
 * and chapter progress. The scene fills in the stats and then calls Init; after that the private
 * fixed step drives everything. Derived classes supply the input, the movement and the reaction to
 * a new chapter through virtual hooks, while states and skills work on the character through its
 * public members.
 */
#pragma once

#include "combat/CharacterOption.h"
#include "combat/CharacterState.h"
#include "combat/Messages.h"
#include "core/Subscriptions.h"
#include "core/effects/FxID.h"
#include "engine/scene/Bound.h"
#include "tutorial/Messages.h"

#include <map>

namespace Velk {
class Animator;
class MeshVisual;
class Rigidbody;
} // namespace Velk

namespace Velk::Mobile {

class CharacterHUD;
class CharacterModel;
class FxBase;
class HideInFog;
struct GameStartMsg;

namespace Tutorial {
class ACharaterState;
class ASkillBase;
class SearchTarget;
class WeaponModel;
} // namespace Tutorial

// A fighter of the offline tutorial. It acts only while a chapter's task runs, and only as that lesson allows.
class TutorialCharacter : public Component {
public:
    // Set by the scene before Init.
    bool IsPlayer = true;
    int PlayerID = 0;
    eCharacterID CharacterID = eCharacterID::Rurur;
    eWeaponKind WeaponKind = eWeaponKind::Spear;
    std::string PlayerName;
    int Hp = 0;
    int Atk = 0;
    float MoveSpd = 0;
    float CriticalPercent = 0;
    // Attacks per second: a value of 2 means a wait of 0.5 s. It is used as a divisor, so it must
    // stay above zero.
    float AtkSpd = 1;
    float AtkRange = 0;
    float SightRange = 0;
    int DoubletabSkillCode = 0;
    // Init turns the code into a skill object, and a later change doesn't rebuild it.
    // TutorialSwipe still reads the code at each cast to choose how the state starts and ends.
    int SwipeSkillCode = 0;

    // As created. Buffs and heals are measured against these.
    int OriginHp = 0;
    int OriginAtk = 0;
    float OriginAtkSpd = 0;
    float OriginMoveSpd = 0;
    float OriginCriticalPercent = 0;

    // Zero means standing still. Otherwise its length chooses between walking and running, so it
    // isn't always a unit vector.
    Vec3 Direction{0};
    // Where it was heading just before the last gesture.
    Vec3 LastDirection{0};
    // Holds the latest roll until AttackSpeedSystem makes the next one.
    bool IsCritical = false;
    // True during the wait between attacks; AttackSpeedSystem clears it when the interval has
    // passed.
    bool IsAtkCool = false;
    float AnimLength = 0;
    // Set by a skill state as it casts and emptied as it exits. The animation event calls it and
    // puts up with its being empty.
    Action OnSkillExecute;

    TutorialCharacter();
    ~TutorialCharacter() override;

    virtual void Init();

    Vec3 Position() const { return GetNode().Position(); }
    eCharacterState CharacterState() const { return _currState; }
    Animator& Anim() const { return *_anim; }
    Rigidbody& RB() const { return *_rb; }
    CharacterModel& Model() const { return *_characterModel; }
    // What loop effects hang from.
    Node& ModelRoot() const { return GetNode().Child(0); }
    // Null when there is no target, so callers must check.
    TutorialCharacter* Target() const { return _target.Get(); }
    // Throws for a button without a slot; Init fills Swipe and DoubleTab.
    Tutorial::ASkillBase& Skill(eNetworkButtonID button) const { return *_skillObjs.at(button).Skill; }

    // A state that this character lacks is ignored.
    void ChangeState(eCharacterState next);
    // While this is set, a character that stands still without a target goes into GetBox. AddBox
    // clears it again.
    void SetExistsBox(bool isAtBox) { _isExistsBox = isAtBox; }
    virtual void AddBox(eTileSpawnType) { _isExistsBox = false; }

    void AttackHit(int attackerID, eCharacterID hero, eWeaponKind weapon, int damage, bool isCritical);
    void IncreaseHp(int value);
    void RecoverByMovement();
    void StartCooldownSwipe() { StartCooldown(eNetworkButtonID::Swipe); }
    void StartCooldownDoubleTab() { StartCooldown(eNetworkButtonID::DoubleTab); }
    void Collapse();

    // The movement hooks do nothing here, so a character moves only as far as its derived class
    // overrides them.
    virtual void CharacterWalk() {}
    virtual void CharacterRun() {}
    virtual void CharacterStop() {}
    virtual void CharacterDodge() {}

protected:
    // One button's skill and its state of use. IsExecute is a request, which WantedState grants
    // when IsCool is false and otherwise discards.
    struct SkillSlot {
        std::unique_ptr<Tutorial::ASkillBase> Skill;
        // Copied from the skill's Cooldown when the slot is made.
        float CoolTime = 0;
        bool IsCool = false;
        bool IsExecute = false;
    };

    // Called first in Init, before the original stats are recorded and before the skills exist, so
    // an override can't rely on either.
    virtual void CharacterStateSetting(eTutorialChapter chapter);
    // Init subscribes to the message for all characters; an override decides whether to call
    // BeginChapter.
    virtual void OnChapterStart(const StartChapterMsg&) {}
    virtual void OnShoot();
    virtual void OnDieEnter() {}
    // Runs at the start of each active fixed step, ahead of the choice of state, so a Direction
    // set here counts in the same step.
    virtual void CheckInput() {}

    void AddStates(std::initializer_list<eCharacterState> states);
    // The cards of some chapters are all there is to them; in the others the character sets to work.
    void BeginChapter(eTutorialChapter chapter, bool isSearching);
    void DelayChapterClear(eTutorialChapter chapter, float delay);
    void SetHp(int hp);

    // Moved on by OnUpdateTutorialChapter when a chapter ends, and set outright by BeginChapter.
    eTutorialChapter _currChapter = eTutorialChapter::StartTutorial;
    std::map<eNetworkButtonID, SkillSlot> _skillObjs;
    CharacterOption _characterOption;
    bool _isExistsBox = false;
    Subscriptions _subscriptions;

private:
    void OnFixedStep() override;
    void OnDestroy() override;

    void CreateWeapon();
    void CreateSkill(eNetworkButtonID button, int code);
    void OnGameStart(const GameStartMsg&);
    void OnUpdateTutorialChapter(const UpdateTutorialChapterMsg& msg);

    void CheckCharacterState();
    std::optional<eCharacterState> WantedState();
    void AttackSpeedSystem();
    void CheckZone();

    void OnFlashFX();
    void OnFootStepRun();
    void OnDieAnimEnd();
    void OnSkillAnimExecuteEvent() { CallIfSet(OnSkillExecute); }

    void DecreaseHp(int attackerID, int amount);
    void AddKillLog(int attackerID);
    void EnterKillOption();
    void StartCooldown(eNetworkButtonID button);
    void CutCooldown(eNetworkButtonID button, float percent);
    template <class T>
    void Buff(T& stat, T amount, eFxID effect, const std::string& key);
    void ActiveFX(eFxID id, bool isActive, bool isLoop);

    Bound<CharacterHUD> _characterHUD;
    Bound<Tutorial::SearchTarget> _searchTarget;
    Bound<MeshVisual> _minimapIcon;
    Bound<Animator> _anim;
    Bound<Rigidbody> _rb;
    Bound<CharacterModel> _characterModel;
    Bound<HideInFog> _hideInFog;
    // Null until CreateWeapon has run.
    Tutorial::WeaponModel* _weaponModel = nullptr;

    // Begins as Idle without a call to Enter. Each set of states must include Idle, because the
    // map is read with at() for the current state.
    eCharacterState _currState = eCharacterState::Idle;
    std::map<eCharacterState, std::unique_ptr<Tutorial::ACharaterState>> _stateObjs;
    std::map<eFxID, Ref<FxBase>> _buffFxs;
    // Refreshed by WantedState on each active step while the character lives.
    Ref<TutorialCharacter> _target;
    float _atkTimer = 0;
    // Seconds spent outside the field since the last reset or the last loss of Hp.
    float _magneticTimer = 0;
    // While this is false, OnFixedStep returns at once: no input, no timers and no zone damage.
    bool _isGameStart = false;
};

} // namespace Velk::Mobile
