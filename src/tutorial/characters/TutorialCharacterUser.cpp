/*
 * Turns the player's joystick and gestures into movement and skills, and reports tutorial lessons
 * as they are completed. The joystick handlers only note a gesture in _prevBtn; CheckInput later
 * turns it into an IsExecute flag on the skill slot and clears it. CheckInput also sets Direction
 * and LastDirection, which the walk, run and dodge methods read to steer the rigidbody. The
 * chapter in progress decides which gestures count and whether equipment options are loaded.
 */
#include "tutorial/characters/TutorialCharacterUser.h"

#include "combat/input/NotifableJoyStick.h"
#include "combat/models/CharacterModel.h"
#include "core/Messages.h"
#include "core/effects/FxManager.h"
#include "data/Models.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "match/displays/RangeRender.h"

namespace Velk::Mobile {

VELK_COMPONENT(TutorialCharacterUser);

namespace {

// Speeds are multiplied by the fixed time step before they become a velocity. With a step of 0.02,
// 100 gives a velocity of 2.
constexpr float WalkSpeed = 100;
constexpr float DodgeSpeed = 300;
constexpr float FullStrideSpeed = 200;
constexpr float TurnRate = 15;
constexpr float PotionPercent = 25;
constexpr float PotionEffectSeconds = 5;

} // namespace

TutorialCharacterUser::TutorialCharacterUser() : _sightRange(this) {}

void TutorialCharacterUser::Init()
{
    TutorialCharacter::Init();
    _sightRange->SetActive(true);
    _sightRange->Init(AtkRange);
    // The joystick may still be hidden at this point, so hidden nodes are searched as well.
    _joystick = Node::Root().FindInTree<NotifableJoyStick>(eSearch::IncludeHidden);
    _joystick->PressDoubleTouch.Add(this, [this] { SetBtn(eNetworkButtonID::DoubleTab); });
    _joystick->Swipe.Add(this, [this] { SetBtn(eNetworkButtonID::Swipe); });
    // Up to and including the WearEquip chapter the hero plays without equipment options.
    if (_currChapter > eTutorialChapter::WearEquip)
        LoadOptions();
    _subscriptions.Add(this, &TutorialCharacterUser::OnPotionCooldown);
    Message::Send(SetCameraTargetMsg{.Target = *_camPivot});
}

void TutorialCharacterUser::LoadOptions()
{
    // The loop below shortens CoolTime in place, turning 10 seconds into 8 for an option of 20. A
    // second call would shorten it again.
    _characterOption.Init(Models::CurrentHero().OptionValues);
    for (const auto& [button, kind] : {std::pair(eNetworkButtonID::Swipe, eSkillCooldownOptionKind::Defence),
                                       std::pair(eNetworkButtonID::DoubleTab, eSkillCooldownOptionKind::Attack)})
        _skillObjs.at(button).CoolTime *= 1 - _characterOption.GetSkillCooldwonOption(kind) / 100;
}

void TutorialCharacterUser::OnChapterStart(const StartChapterMsg& msg)
{
    using enum eTutorialChapter;
    const eTutorialChapter chapter = msg.TutorialChapter;
    // Health is halved so that the potion has something to restore: from 50 of 100, its 25 percent
    // leads to 75.
    if (chapter == UsePotion)
        SetHp(OriginHp / 2);
    BeginChapter(chapter, chapter == Attack || chapter == UseDoubleTab || chapter == Kill || chapter == StartGame);
}

void TutorialCharacterUser::OnShoot()
{
    // The base method makes the same test but doesn't report the result, so it is repeated here to
    // keep a shot that wasn't fired from being counted.
    if (CharacterState() != eCharacterState::Attack)
        return;
    TutorialCharacter::OnShoot();
    // The count starts at 6, so the sixth shot is the first to send the message.
    if (--_atkCnt <= 0)
        Message::Send(ClearChapterMsg{.TutorialChapter = eTutorialChapter::Attack});
}

void TutorialCharacterUser::AddBox(eTileSpawnType kind)
{
    TutorialCharacter::AddBox(kind);
    Message::Send(GetBoxMsg{.PlayerID = PlayerID, .BoxType = kind});
    DelayChapterClear(eTutorialChapter::GetBox, 1);
}

void TutorialCharacterUser::OnPotionCooldown(const PotionCooldownMsg&)
{
    if (Hp <= 0)
        return;
    IncreaseHp(PercentOf(OriginHp, PotionPercent));
    FxManager::EnterFx3D(eFxID::FX_IncreaseHP, Model().BodyTm().Position(), NoRotation, PotionEffectSeconds);
}

void TutorialCharacterUser::CheckInput()
{
    // A pending gesture stops movement for this pass and saves the heading in LastDirection for
    // the dodge. Otherwise the stick's Y becomes Z, since the character moves on the ground plane.
    if (_prevBtn != eNetworkButtonID::None)
        LastDirection = std::exchange(Direction, Vec3(0));
    else if (_joystick)
        Direction = {_joystick->Direction().x, 0, _joystick->Direction().y};

    CheckGesture(eNetworkButtonID::Swipe, eTutorialChapter::UseSwipe, eTutorialGuideAnim::Swipe, 1);
    CheckGesture(eNetworkButtonID::DoubleTab, eTutorialChapter::UseDoubleTab, eTutorialGuideAnim::DoubleTab, 2);
    // Cleared only after both checks have seen it, so a gesture lasts for one pass. One made
    // before its lesson is dropped, not saved up.
    _prevBtn = eNetworkButtonID::None;
    Message::Send(SetCameraOffsetMsg{.Offset = CameraOffset()});
}

// A gesture does nothing until its lesson has begun.
void TutorialCharacterUser::CheckGesture(eNetworkButtonID button, eTutorialChapter lesson, eTutorialGuideAnim guide,
                                         float clearDelay)
{
    // The comparison relies on the order of the chapters in the enum: a gesture stays usable in
    // all chapters after its lesson.
    const bool isMade = _currChapter >= lesson && _prevBtn == button;
    // Written on failure too, which clears the flag left by the previous pass.
    _skillObjs.at(button).IsExecute = isMade;
    if (!isMade)
        return;
    Message::Send(ClearGuideAnimMsg{.ClearGuideAnim = guide});
    DelayChapterClear(lesson, clearDelay);
}

Vec3 TutorialCharacterUser::CameraOffset() const
{
    if (CharacterState() == eCharacterState::Swipe)
        return Vec3(0);
    // While moving, the camera leans along the movement; at rest it leans towards the target. With
    // neither, the offset is zero.
    return Direction == Vec3(0) && Target() ? Normalized(Target()->Position() - Position()) : Direction;
}

void TutorialCharacterUser::CharacterWalk() { Move(WalkSpeed); }

void TutorialCharacterUser::CharacterRun()
{
    // The run animation slows with the hero: 150 plays at 0.75, while 80 would give 0.4 and is
    // held at 0.5.
    Anim().SetFloat("MoveAnimSpd", std::clamp(MoveSpd / FullStrideSpeed, 0.5f, 1.0f));
    Move(MoveSpd);
}

void TutorialCharacterUser::CharacterStop() { RB().SetVelocity(Vec3(0)); }

void TutorialCharacterUser::CharacterDodge()
{
    // Direction was zeroed when the gesture was taken, so the heading comes from LastDirection. If
    // the hero was standing still, it dodges the way it faces.
    if (LastDirection != Vec3(0))
        GetNode().SetRotation(LookRotation(LastDirection));
    RB().SetVelocity(GetNode().Forward() * Engine::FixedDeltaTime * DodgeSpeed);
}

void TutorialCharacterUser::Move(float speed)
{
    // Turns part of the way on each step, 0.3 of it with a step of 0.02. A zero direction has no
    // heading to turn to, so the rotation is kept.
    if (Direction != Vec3(0))
        GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(Direction), Engine::FixedDeltaTime * TurnRate));
    // The vertical speed is carried over so that walking doesn't cancel a fall.
    RB().SetVelocity(Direction * Engine::FixedDeltaTime * speed + Axis::Up * RB().Velocity().y);
}

} // namespace Velk::Mobile
