/*
 * Runs a character in a match from spawning to despawning. Spawned clears what an earlier life
 * left, then builds the states, weapon, skills and displays; AuthorityGained works out the
 * cool-downs, and the game's start opens the gate in Tick. With state authority, Tick reads input
 * and chooses the next state, which goes out through rpcSetCharacterStateIdx, while OnSetStateIdx
 * makes the change itself. States and skills tick with or without authority. Despawned gives back
 * what Spawned set up.
 */
#include "combat/NetworkCharacter.h"

#include "combat/CharacterVisibleChecker.h"
#include "combat/Messages.h"
#include "combat/SearchTarget.h"
#include "combat/models/CharacterModel.h"
#include "combat/models/WeaponModel.h"
#include "combat/skills/ASkillBase.h"
#include "combat/states/CharacterStates.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/EnumExtention.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/characters/SkillDataModel.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/FogOfWar.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "match/DurationSystem.h"
#include "match/Messages.h"
#include "match/displays/CharacterHUD.h"
#include "match/displays/Indicator.h"
#include "match/displays/RangeRender.h"
#include "match/map/MagneticController.h"
#include "online/session/NetRigidbody.h"

namespace Velk::Mobile {
namespace {

constexpr float RunThreshold = 0.8f;
constexpr float ZoneDamageInterval = 1;

} // namespace

NetworkCharacter::NetworkCharacter() = default;
NetworkCharacter::~NetworkCharacter() = default;

// Null when the collider's node has no character, or has one that is not spawned, so callers never
// get a pooled character that is out of play.
NetworkCharacter* NetworkCharacter::Of(const Component& collider)
{
    auto* character = collider.GetNode().Find<NetworkCharacter>();
    return character && character->IsSpawned() ? character : nullptr;
}

std::vector<NetworkCharacter*> NetworkCharacter::Within(Vec3 center, float radius)
{
    std::vector<NetworkCharacter*> found;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, eLayer::Player))
        if (NetworkCharacter* character = Of(*collider))
            found.push_back(character);
    return found;
}

NetworkCharacter* NetworkCharacter::FindCharacter(int playerID) const
{
    for (NetworkCharacter* character : Runner().FindAll<NetworkCharacter>())
        if (character->PlayerID == playerID)
            return character;
    return nullptr;
}

WeaponModel& NetworkCharacter::GetWeaponModel() const { return *_weaponModel; }

std::optional<TeamMember::Card> NetworkCharacter::TeamCard() const
{
    // IsSpawned is tested first, so the other values are read only while the character is in play.
    return IsSpawned() && IsSameTeam ? std::optional(Card{PlayerName, Hero()}) : std::nullopt;
}

void NetworkCharacter::OnCreate()
{
    _anim->Listen("OnFlashFX", this, &NetworkCharacter::OnFlashFX);
    _anim->Listen("OnShoot", this, &NetworkCharacter::OnShoot);
    _anim->Listen("OnFootStepRun", this, &NetworkCharacter::OnFootStepRun);
    // Runs a copy of the callback, so a skill may clear or replace OnSkillExecute from inside it.
    _anim->Listen("OnSkillAnimExecuteEvent", this, [this] { CallIfSet(Action(OnSkillExecute)); });
    _anim->Listen("OnDieAnimEnd", this, [this] { GetNode().SetActive(false); });
}

void NetworkCharacter::Spawned()
{
    const GameDataModel& game = Models::Game();
    _currGameMode = game.GameMode();
    IsSameTeam = TeamIdx == game.TeamIdx;
    ResetLocalState();
    SetStates();

    // The values at spawning serve as the base for later changes; OnHpChanged, for one, draws the
    // bar as Hp against OriginHp.
    OriginHp = Hp;
    OriginAtk = Atk;
    OriginAtkSpd = AtkSpd;
    OriginMoveSpd = MoveSpd;

    _characterModel->Init(IsSameTeam);
    _characterModel->SetAwakeningCount(AwakeningCount);
    _characterModel->SetSkin(SkinCode);
    SetWeapon();
    SetSkillData();
    AnimLength = _anim->ClipLength(Format("{0}_Atk", Hero()));
    SetDisplays();
    _searchTarget->Init(PlayerID, TeamIdx, SightRange);
    _subscriptions.Add(this, &NetworkCharacter::OnGameStart, &NetworkCharacter::OnGameEnd);
}

// A pooled character comes back as its last life left it.
void NetworkCharacter::ResetLocalState()
{
    // Written directly, without Exit or Enter. A character reused in the Die state would otherwise
    // stay there, because Tick and OnSetStateIdx both refuse to go on from it.
    _currState = eCharacterState::Idle;
    _characterOption = {};
    _isGameStart = _isExistsBox = _isHitExistingBox = false;
    _magneticTimer = 0;
    Target = nullptr;
    OnSkillExecute = nullptr;
    _anim->SetSpeed(1);
    // Undoes DisableBody, which switched the collider off.
    _collider->SetEnabled(true);
    // The ground may not be there yet.
    _nrb->Body().Sleep();
    _visibleChecker->Reset();
    // Undoes Hide, which switches the whole model root off for characters that are not the local
    // player's.
    ModelRoot().SetActive(true);
}

void NetworkCharacter::SetStates()
{
    using Id = eCharacterState;
    AddState(Id::Idle, std::make_unique<States::Idle>());
    AddState(Id::Walk, std::make_unique<States::Walk>());
    AddState(Id::Run, std::make_unique<States::Run>());
    AddState(Id::Attack, std::make_unique<States::Attack>());
    AddState(Id::GetBox, std::make_unique<States::GetBox>());
    AddState(Id::DoubleTab, std::make_unique<States::DoubleTab>());
    AddState(Id::Swipe, std::make_unique<States::Swipe>());
    AddState(Id::Die, std::make_unique<States::Die>());
    AddState(Id::Result, std::make_unique<States::Result>());
    // Runs after the common states are added and before Init, so a state added or replaced in this
    // hook is initialised with the rest.
    OnSetState();
    for (const auto& [id, state] : _states)
        state->Init(*this);
}

void NetworkCharacter::AddState(eCharacterState id, std::unique_ptr<ACharaterState> state)
{
    _states[id] = std::move(state);
}

void NetworkCharacter::SetWeapon()
{
    _weaponModel = Instantiate(WeaponModel::PathOf(Weapon(), WeaponName.Get())).Get<WeaponModel>();
    const eWeaponLocation location = _weaponModel->WeaponLocation();
    // A weapon that belongs to neither hand hangs on the character's own node.
    Node& parent = location == eWeaponLocation::LeftHand    ? _characterModel->LeftHandProp()
                   : location == eWeaponLocation::RightHand ? _characterModel->RightHandProp()
                                                            : GetNode();
    _weaponModel->Init(parent, _characterModel->FireTr(), IsMine(), ReinforceCnt);
}

void NetworkCharacter::SetSkillData()
{
    const SkillDataModel& skills = DataModelManager::Require<SkillDataModel>();
    for (const auto& [button, code] : {std::pair(eNetworkButtonID::Swipe, SwipeSkillCode.Get()),
                                       std::pair(eNetworkButtonID::DoubleTab, DoubletabSkillCode.Get())}) {
        // Assigning a whole new slot also wipes what the last life left in it. The skill may be
        // null, so each use of a slot tests it first.
        SkillSlot& slot = SlotOf(button) = {.Skill = ASkillBase::Create(skills.CodeToClassName(code))};
        if (slot.Skill)
            slot.Skill->Init(*this);
    }
}

void NetworkCharacter::SetDisplays()
{
    _characterHUD->GetNode().SetActive(true);
    _characterHUD->Init(PlayerName.Get(), GradeIdx, Hp, IsMine(), IsSameTeam);
    _sightRange->SetActive(IsMine());
    _indicator->Init();
}

void NetworkCharacter::OnHpChanged() { _characterHUD->SetHpUI(Hp, OriginHp); }

void NetworkCharacter::AuthorityGained()
{
    // The options come from the local player's current hero, so they must not be applied to
    // others. Those keep the empty holder from ResetLocalState, and their cool-downs stay at full
    // length.
    if (IsMine()) {
        const CharacterInfoData& hero = Models::CurrentHero();
        _characterOption.Init(Util::DictionaryPlus(hero.OptionValues, CharacterDataModel::GetSetItemOptionDatas(hero)));
    }
    for (const auto& [button, kind] : {std::pair(eNetworkButtonID::Swipe, eSkillCooldownOptionKind::Defence),
                                       std::pair(eNetworkButtonID::DoubleTab, eSkillCooldownOptionKind::Attack)}) {
        // The option is a percentage off: with 20, a cool-down of 10 seconds becomes 10 * (1 -
        // 0.2) = 8.
        if (SkillSlot& slot = SlotOf(button); slot.Skill)
            slot.CoolTime = slot.Skill->Cooldown * (1 - 0.01f * _characterOption.GetSkillCooldwonOption(kind));
    }
}

void NetworkCharacter::Despawned()
{
    _states.clear();
    OnSkillExecute = nullptr;
    StopRoutines();
    // Moving the skill into a local empties the slot before Release runs, and the skill is
    // destroyed at the end of its turn.
    for (SkillSlot& slot : _skillSlots)
        if (const std::unique_ptr<ASkillBase> skill = std::move(slot.Skill))
            skill->Release();
    EndLoopEffects();
    _nrb->Body().SetVelocity(Vec3(0));
    _characterModel->Release();
    DurationSystem::StopAllForce(PlayerID);
    // SetWeapon instantiates a new weapon on each spawn, so this one has to be destroyed here or
    // it would outlive the character's turn in play.
    if (_weaponModel)
        _weaponModel->GetNode().Destroy();
    _subscriptions.Clear();
    OnDespawned();
}

void NetworkCharacter::OnGameStart(const GameStartMsg&)
{
    _isGameStart = true;
    // Done now and not in Spawned, because it lists the enemies among the characters that exist at
    // this moment.
    SetHideInFog();
    if (IsMine()) {
        FxManager::EnterFx3D(eFxID::FX_Spawn, Position());
        SoundManager::PlaySound2D(eSoundName::Battle_Spawn);
    }
}

void NetworkCharacter::OnGameEnd(const GameEndMsg&)
{
    if (IsMine())
        SoundManager::SetMute(true);
}

void NetworkCharacter::Tick()
{
    // Nothing moves before the start message, and a dead character no longer takes input, zone
    // damage or skill updates.
    if (!_isGameStart || _currState == eCharacterState::Die)
        return;

    if (HasStateAuthority()) {
        CheckInput();
        CheckCharacterState();
        if (_currGameMode != eGameMode::Survival)
            CheckZone();
    }
    if (const auto state = _states.find(_currState); state != _states.end())
        state->second->FixedUpdate();
    for (const SkillSlot& slot : _skillSlots) {
        if (slot.Skill) {
            slot.Skill->UpdateByTime(Engine::FixedDeltaTime);
            slot.Skill->UpdateByFrame();
        }
    }
    // One checker decides for the whole screen: the local player's sets the visibility of its
    // enemies.
    if (IsMine() && HasFog())
        _visibleChecker->Check();
}

void NetworkCharacter::CheckZone()
{
    // Counts unbroken time: one tick on which CheckInMagneticField holds puts the timer back to 0.
    // With steps of 0.02 the damage is due at the fiftieth, and the tolerance covers the rounding
    // of the sum.
    _magneticTimer = MagneticController::CheckInMagneticField(Position()) ? 0 : _magneticTimer + Engine::FixedDeltaTime;
    if (_magneticTimer >= ZoneDamageInterval - Engine::TimeTolerance)
        MagneticDecreaseHp();
}

bool NetworkCharacter::IsUsingSkill() const
{
    return _currState == eCharacterState::DoubleTab || _currState == eCharacterState::Swipe;
}

// Death comes before everything else. An attack or a skill is not broken off by movement, so those
// states have to be ended from elsewhere.
void NetworkCharacter::CheckCharacterState()
{
    if (Hp <= 0)
        SetCharacterStateIdx(eCharacterState::Die);
    else if (_currState != eCharacterState::Attack && !IsUsingSkill())
        CheckCharacterStateDefault();
}

void NetworkCharacter::CheckCharacterStateDefault()
{
    using enum eCharacterState;
    if (const Vec3 direction = Direction; direction != Vec3(0)) {
        // The length of Direction chooses the pace: 0.8 and above runs, 0.5 walks.
        SetCharacterStateIdx(glm::length(direction) >= RunThreshold ? Run : Walk);
        return;
    }
    // A hit while at a box counts once: the flag is read and cleared together. This check then
    // gives Idle, and a later one may choose GetBox again, which enters that state anew.
    const bool wasInterrupted = std::exchange(_isHitExistingBox, false);
    SetCharacterStateIdx(_isExistsBox && !wasInterrupted && !IsBot() ? GetBox : Idle);
}

// Only asks for the change and leaves _currState alone. Skipping the current state keeps Tick from
// sending the same request at every step.
void NetworkCharacter::SetCharacterStateIdx(eCharacterState next)
{
    if (HasStateAuthority() && next != _currState && _currState != eCharacterState::Die)
        rpcSetCharacterStateIdx(next);
}

void NetworkCharacter::OnSetStateIdx(eCharacterState next)
{
    // Death is checked again here, since a request may have been sent before the character died. A
    // state that was never added is ignored, so the at calls below find their entries.
    if (_currState == eCharacterState::Die || !_states.contains(next))
        return;
    // The order matters: the old state leaves while _currState still names it, and the new one
    // enters when _currState already names itself.
    _states.at(_currState)->Exit();
    _currState = next;
    _states.at(next)->Enter();
}

void NetworkCharacter::Face(Vec3 direction)
{
    // The height is dropped, so the character turns without tilting. A direction with no
    // horizontal part, which gives no heading, leaves the rotation as it was.
    if (const Vec3 heading = Normalized(Flattened(direction)); HasStateAuthority() && heading != Vec3(0))
        GetNode().SetRotation(LookRotation(heading));
}

void NetworkCharacter::DisableBody()
{
    // A kinematic body is no longer moved by forces or gravity, so it does not fall through the
    // ground once its collider is off.
    _nrb->Body().SetKinematic(true);
    _collider->SetEnabled(false);
}

bool NetworkCharacter::HasFog() const
{
    return _currGameMode != eGameMode::Team_5 && _currGameMode != eGameMode::Survival;
}

bool NetworkCharacter::IsVisible() const { return _visibleChecker->IsVisible(); }

void NetworkCharacter::SetHideInFog()
{
    if (!HasFog())
        return;
    std::vector<Ref<CharacterVisibleChecker>> enemies;
    // Other characters get an empty list: they check nobody, but still need Init to collect the
    // parts by which they are hidden.
    if (IsMine())
        for (const NetworkCharacter* other : Runner().FindAll<NetworkCharacter>())
            if (!other->IsSameTeam)
                enemies.emplace_back(other->_visibleChecker.Get());
    _visibleChecker->Init(GetNode(), EffectRoot(), std::move(enemies));
    _fogUnit->SetData(SightRange, IsSameTeam ? 0 : 1);
}

void NetworkCharacter::Hide(bool isHidden)
{
    // The local player's models are told of the hiding and keep their nodes active, while another
    // character's model root is switched off whole.
    if (IsMine()) {
        IsHide = isHidden;
        _characterModel->Hide(isHidden);
        _weaponModel->Hide(isHidden);
        _searchTarget->SetActive(!isHidden);
    } else {
        ModelRoot().SetActive(!isHidden);
    }
    // Found targets are dropped as well, so that nothing chosen before hiding is still aimed at.
    if (isHidden) {
        _searchTarget->Clear();
        Target = nullptr;
    }
}

void NetworkCharacter::OnFootStepRun()
{
    // The event comes from the animation, which can still be playing a run after the state has
    // changed.
    if (_currState != eCharacterState::Run && _currState != eCharacterState::Chase)
        return;
    if (IsVisible())
        FxManager::EnterFx3D(eFxID::FX_Run, Position(), GetNode().Rotation());
    if (IsMine())
        return;
    // An enemy out of sight in the fog still leaves a red footprint. This comes before the IsHide
    // test, so hiding silences the step but does not remove the print.
    if (HasFog() && !IsVisible())
        FxManager::EnterFx3D(eFxID::FX_Footstep_Red, Position(), GetNode().Rotation());
    if (IsHide)
        return;
    const eMapThema thema = Models::Game().CurrentMapThema;
    // The sound's name is built from the map's theme, so each theme needs an eSoundName member of
    // the form "Footstep_" + theme + "_Run".
    SoundManager::PlaySound3D(EnumExtention::Parse<eSoundName>(Format("Footstep_{0}_Run", thema)), Position());
}

} // namespace Velk::Mobile
