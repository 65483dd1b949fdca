/*
 * Runs a tutorial character: Init builds its states, weapon, skills and listeners from the stats
 * given to it, and a fixed step then drives it. Each step reads input, chooses a state, advances
 * the attack timer and zone damage, and updates the state and the skills. Chapter messages open
 * and close the gate on that step, so the character stands still between lessons.
 */
#include "tutorial/characters/TutorialCharacter.h"

#include "base/Format.h"
#include "base/Rounding.h"
#include "combat/models/CharacterModel.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "data/EnumExtention.h"
#include "data/Models.h"
#include "data/characters/SkillDataModel.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/FogOfWar.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "match/DurationSystem.h"
#include "match/Messages.h"
#include "match/displays/CharacterHUD.h"
#include "match/map/MagneticController.h"
#include "tutorial/characters/Skills.h"
#include "tutorial/characters/States.h"
#include "tutorial/pieces/HideInFog.h"
#include "tutorial/pieces/SearchTarget.h"
#include "tutorial/pieces/WeaponModel.h"

namespace Velk::Mobile {

TutorialCharacter::TutorialCharacter()
    : _characterHUD(this),
      _searchTarget(this),
      _minimapIcon(this, "_minimapIcon"),
      _anim(this),
      _rb(this),
      _characterModel(this),
      _hideInFog(this)
{}

// Defined here because the header only declares the state and skill classes, and destroying the
// unique_ptrs to them needs the full types.
TutorialCharacter::~TutorialCharacter() = default;

void TutorialCharacter::Init()
{
    // A virtual call, so a derived character can choose its own set of states.
    CharacterStateSetting(_currChapter);
    // Taken before a skill can alter the stats; the attack buff and the zone damage are worked out
    // from these copies.
    OriginHp = Hp;
    OriginAtk = Atk;
    OriginAtkSpd = AtkSpd;
    OriginMoveSpd = MoveSpd;
    OriginCriticalPercent = CriticalPercent;

    _characterModel->Init(IsPlayer);
    _characterHUD->Init(PlayerName, /*grade=*/0, Hp, IsPlayer, /*isTeam=*/false);
    CreateWeapon();
    _hideInFog->SetList(eGameMode::BattleRoyal, GetNode());
    GetNode().Get<FogUnit>().SetData(SightRange, IsPlayer ? 0 : 1);
    CreateSkill(eNetworkButtonID::Swipe, SwipeSkillCode);
    CreateSkill(eNetworkButtonID::DoubleTab, DoubletabSkillCode);
    // AttackSpeedSystem sets this length against the attack interval to find the playing speed.
    AnimLength = _anim->ClipLength(Format("{0}_Atk", CharacterID));
    _minimapIcon->OwnMaterial()->SetColor("_Color", IsPlayer ? Color(0, 1, 0) : Color(1, 0, 0));
    _searchTarget->SetActive(_currChapter == eTutorialChapter::StartGame);
    _searchTarget->Init(AtkRange);

    _anim->Listen("OnShoot", this, &TutorialCharacter::OnShoot);
    _anim->Listen("OnFlashFX", this, &TutorialCharacter::OnFlashFX);
    _anim->Listen("OnFootStepRun", this, &TutorialCharacter::OnFootStepRun);
    _anim->Listen("OnDieAnimEnd", this, &TutorialCharacter::OnDieAnimEnd);
    _anim->Listen("OnSkillAnimExecuteEvent", this, &TutorialCharacter::OnSkillAnimExecuteEvent);
    _subscriptions.Add(this, &TutorialCharacter::OnGameStart, &TutorialCharacter::OnUpdateTutorialChapter,
                       &TutorialCharacter::OnChapterStart);
}

void TutorialCharacter::OnDestroy()
{
    // Comes first, so that no message reaches the character while the rest is taken down.
    _subscriptions.Clear();
    _rb->SetVelocity(Vec3(0));
    _characterModel->Release();
    // The system may already be gone when a whole scene is torn down.
    if (DurationSystem::Instance())
        DurationSystem::StopAllForce(PlayerID);
}

void TutorialCharacter::CharacterStateSetting(eTutorialChapter)
{
    using enum eCharacterState;
    AddStates({Idle, Walk, Run, Attack, Chase, GetBox, SearchBox, DoubleTab, Swipe, Die});
}

void TutorialCharacter::AddStates(std::initializer_list<eCharacterState> states)
{
    for (const eCharacterState state : states) {
        // Adding a state again replaces the earlier object.
        _stateObjs[state] = Tutorial::ACharaterState::Create(state);
        _stateObjs[state]->Init(*this);
    }
}

void TutorialCharacter::CreateWeapon()
{
    _weaponModel = &Instantiate(Format("Prefabs/Tutorial/Weapon/{0}", WeaponKind)).Get<Tutorial::WeaponModel>();
    // A weapon that belongs to neither hand hangs from the character's own node.
    Node* holder = &GetNode();
    if (_weaponModel->WeaponLocation() == eWeaponLocation::RightHand)
        holder = &_characterModel->RightHandProp();
    else if (_weaponModel->WeaponLocation() == eWeaponLocation::LeftHand)
        holder = &_characterModel->LeftHandProp();
    _weaponModel->Init(*holder, _characterModel->FireTr(), IsPlayer);
}

void TutorialCharacter::CreateSkill(eNetworkButtonID button, int code)
{
    SkillSlot& slot = _skillObjs[button];
    slot.Skill = Tutorial::ASkillBase::Create(DataModelManager::Require<SkillDataModel>().CodeToClassName(code));
    slot.Skill->Init(*this);
    // Must follow Init, because the skill sets Cooldown in OnInit: the dodge gives 20 here.
    slot.CoolTime = slot.Skill->Cooldown;
}

void TutorialCharacter::OnGameStart(const GameStartMsg&)
{
    _isGameStart = true;
    if (IsPlayer) {
        FxManager::EnterFx3D(eFxID::FX_Spawn, Position());
        SoundManager::PlaySound2D(eSoundName::Battle_Spawn);
    }
}

void TutorialCharacter::OnUpdateTutorialChapter(const UpdateTutorialChapterMsg& msg)
{
    // A message about a chapter that this character isn't in changes nothing, so a repeated one
    // can't move it on twice.
    if (msg.TutorialChapter != _currChapter)
        return;
    _currChapter = ChapterAfter(msg.TutorialChapter);
    CharacterStop();
    // A dead character stays dead, and the end of the control lessons leaves the state alone.
    if (msg.TutorialChapter != eTutorialChapter::CtrlTutorialEnd && _currState != eCharacterState::Die)
        ChangeState(eCharacterState::Idle);
    // Halts OnFixedStep until BeginChapter or GameStartMsg opens it again.
    _isGameStart = false;
}

void TutorialCharacter::BeginChapter(eTutorialChapter chapter, bool isSearching)
{
    using enum eTutorialChapter;
    _currChapter = chapter;
    // These chapters return before the gate is opened, so they don't set the character to work.
    if (chapter == StartTutorial || chapter == CheckItem || chapter == CtrlTutorialEnd)
        return;
    _searchTarget->SetActive(isSearching);
    if (!isSearching)
        _target = nullptr;
    _isGameStart = true;
}

void TutorialCharacter::DelayChapterClear(eTutorialChapter chapter, float delay)
{
    // The chapter is checked when the call is made, not when the delay ends. The message carries
    // the chapter passed in, even if _currChapter has moved on by then.
    if (chapter == _currChapter)
        CallLater(delay, [chapter] { Message::Send(ClearChapterMsg{.TutorialChapter = chapter}); });
}

void TutorialCharacter::OnFixedStep()
{
    if (!_isGameStart || _currState == eCharacterState::Die)
        return;
    // Input runs first because the choice of state below reads the Direction it sets.
    CheckInput();
    CheckCharacterState();
    AttackSpeedSystem();
    CheckZone();
    _stateObjs.at(_currState)->FixedUpdate();
    for (const auto& [button, slot] : _skillObjs) {
        slot.Skill->UpdateByTime(Engine::FixedDeltaTime);
        slot.Skill->UpdateByFrame();
    }
}

void TutorialCharacter::CheckCharacterState()
{
    if (const std::optional<eCharacterState> next = WantedState())
        ChangeState(*next);
}

// Nothing while the present state is to go on.
std::optional<eCharacterState> TutorialCharacter::WantedState()
{
    using enum eCharacterState;
    // Death comes before skills, attacks and movement.
    if (Hp <= 0)
        return Die;
    _target = _searchTarget->UpdateTarget(Direction);

    // Swipe is looked at first, so it wins when both skills are asked for and ready. A request
    // made during a cooldown is dropped, not kept for later.
    for (const auto& [button, state] :
         {std::pair(eNetworkButtonID::Swipe, Swipe), std::pair(eNetworkButtonID::DoubleTab, DoubleTab)}) {
        SkillSlot& slot = _skillObjs.at(button);
        if (slot.IsExecute && !slot.IsCool)
            return state;
        slot.IsExecute = false;
    }
    // A skill state is left to end itself; otherwise a moving or standing character would break
    // off its roll.
    if (_currState == DoubleTab || _currState == Swipe)
        return std::nullopt;

    // Standing still, a target comes before a box, and a box before idling.
    if (Direction == Vec3(0))
        return _target ? Attack : _isExistsBox ? GetBox : Idle;
    // In these chapters a moving character gets no new state, so it doesn't start to walk or run.
    if (_currChapter == eTutorialChapter::UseSwipe || _currChapter == eTutorialChapter::UsePotion)
        return std::nullopt;
    constexpr float RunThreshold = 0.5f;
    // A Direction of length 0.5 already runs, while 0.49 walks.
    return glm::length(Direction) >= RunThreshold ? Run : Walk;
}

void TutorialCharacter::ChangeState(eCharacterState next)
{
    if (next == _currState || !_stateObjs.contains(next))
        return;
    _stateObjs.at(_currState)->Exit();
    // Set before Enter, because a state may call ChangeState from its own OnEnter, and that call
    // must exit the new state rather than the old one.
    _currState = next;
    _stateObjs.at(next)->Enter();
}

void TutorialCharacter::AttackSpeedSystem()
{
    const float interval = 1 / AtkSpd;
    // Speeds the clip up to fit the interval but never slows it. A clip of 1.2 s at AtkSpd 2 has
    // 0.5 s to play in and runs at 2.4; at AtkSpd 0.5 the ratio is 0.6 and is raised to 1.
    _anim->SetFloat(Tutorial::ACharaterState::AnimKey_AtkAnimSpd, std::max(1.0f, AnimLength / interval));
    // The wait doesn't advance during the attack animation, so the interval is counted after it.
    if (_anim->IsInState("Attack") || !IsAtkCool)
        return;
    _atkTimer += Engine::FixedDeltaTime;
    if (_atkTimer < interval)
        return;
    IsAtkCool = false;
    _atkTimer = 0;
    // Rolled once as the wait ends, so the result is ready for the next attack. The roll starts at
    // 1, so a CriticalPercent of 0 can't succeed.
    IsCritical = CriticalPercent >= static_cast<float>(Engine::GetRandom().Range(1, 101));
}

void TutorialCharacter::CheckZone()
{
    // Counts unbroken time out of the field. One step back inside sets it to 0, so short trips of
    // under a second cost nothing.
    _magneticTimer = MagneticController::CheckInMagneticField(Position()) ? 0 : _magneticTimer + Engine::FixedDeltaTime;
    if (_magneticTimer >= 1) {
        _magneticTimer = 0;
        // A tenth of the original Hp for each second, however much is left: 1250 loses 125.
        // Dividing by 10.0 keeps the fraction for the rounding.
        DecreaseHp(ZoneAttackerID, RoundToInt(OriginHp / 10.0));
    }
}

void TutorialCharacter::OnFootStepRun()
{
    // The clip's event can still arrive after the character has left the run.
    if (_currState != eCharacterState::Run)
        return;
    const std::string sound = Format("Footstep_{0}_Run", Models::Game().CurrentMapThema);
    // The name is built from the map's theme, so each theme needs an eSoundName entry of this
    // form.
    SoundManager::PlaySound3D(EnumExtention::Parse<eSoundName>(sound), Position());
    // A runner hidden in the fog is still heard, but the effect would give its place away on
    // screen.
    if (_hideInFog->IsVisible())
        FxManager::EnterFx3D(eFxID::FX_Run, Position(), GetNode().Rotation());
}

} // namespace Velk::Mobile
