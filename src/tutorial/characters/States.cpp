/*
 * Holds the behaviour of a tutorial character in each state, and the factory that builds the state
 * objects. TutorialCharacter picks the state and calls Enter, FixedUpdate and Exit; the states
 * answer by setting the animation and calling back into the character to move, stop, cast or
 * change state. Both skill states share one base, which ties a skill's life to the state that
 * casts it.
 */
#include "tutorial/characters/States.h"

#include "engine/animation/Animator.h"
#include "tutorial/characters/Skills.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile::Tutorial {

namespace {

class TutorialIdle final : public ACharaterState {
    void OnEnter() override
    {
        Animate(AnimKey::Idle);
        _character->CharacterStop();
    }

    void OnFixedUpdate() override
    {
        // Direction can be nonzero while idle, because WantedState keeps the present state in the
        // UseSwipe and UsePotion chapters.
        if (_character->Direction == Vec3(0))
            _character->CharacterStop();
    }
};

class TutorialWalk final : public ACharaterState {
    void OnEnter() override { Animate(AnimKey::Walk); }

    void OnFixedUpdate() override
    {
        _character->CharacterWalk();
        _character->RecoverByMovement();
    }
};

class TutorialRun final : public ACharaterState {
    void OnEnter() override { Animate(AnimKey::Run); }

    void OnFixedUpdate() override
    {
        _character->CharacterRun();
        _character->RecoverByMovement();
    }
};

class TutorialAttack final : public ACharaterState {
    void OnEnter() override
    {
        Animate(AnimKey::Attack);
        _character->CharacterStop();
    }

    void OnFixedUpdate() override
    {
        if (_character->Direction == Vec3(0))
            _character->CharacterStop();
        // AttackSpeedSystem writes the same parameter earlier in the step, so this value replaces
        // it while attacking. An AtkSpd of 0.5 plays at 1, and 1.6 plays at 1.6.
        _character->Anim().SetFloat(AnimKey_AtkAnimSpd, std::max(_character->AtkSpd, 1.0f));
        // The height difference is dropped, so a target on higher or lower ground doesn't tilt the
        // character.
        if (const TutorialCharacter* target = _character->Target())
            _character->GetNode().SetRotation(LookRotation(Flattened(target->Position() - _character->Position())));
        else
            _character->ChangeState(eCharacterState::Idle);
    }
};

// Built for eCharacterState::Chase. It sets the run animation and moves nothing itself.
class TutorialPatrol final : public ACharaterState {
    void OnEnter() override { Animate(AnimKey::Run); }
};

class TutorialGetBox final : public ACharaterState {
    void OnEnter() override
    {
        Animate(AnimKey::Idle);
        _character->CharacterStop();
    }
};

class TutorialSearchBox final : public ACharaterState {};

// Casts the skill on one of the two buttons.
class ASkillState : public ACharaterState {
protected:
    explicit ASkillState(eNetworkButtonID button) : _button(button) {}

    // A skill acts in two steps: ExecuteByEnter at once, and ExecuteByAnim when the animation
    // event reaches OnSkillExecute. The callback holds a reference to the skill, which the
    // character's slot owns.
    void Cast() const
    {
        ASkillBase& skill = _character->Skill(_button);
        skill.ExecuteByEnter();
        _character->OnSkillExecute = [&skill] { skill.ExecuteByAnim(); };
    }

private:
    void OnExit() override
    {
        _character->Skill(_button).Exit();
        // Without this, a late animation event could still trigger a skill whose state has ended.
        _character->OnSkillExecute = nullptr;
    }

    eNetworkButtonID _button;
};

class TutorialDoubleTab final : public ASkillState {
public:
    TutorialDoubleTab() : ASkillState(eNetworkButtonID::DoubleTab) {}

private:
    void OnEnter() override
    {
        Animate(AnimKey::Idle);
        _character->StartCooldownDoubleTab();
        Cast();
        // ChangeState has already made this the current state, so the nested call exits it
        // properly. OnExit thus runs straight after Cast and ends the skill's entry in the same
        // step.
        _character->ChangeState(eCharacterState::Idle);
    }
};

class TutorialSwipe final : public ASkillState {
public:
    TutorialSwipe() : ASkillState(eNetworkButtonID::Swipe) {}

private:
    static constexpr int DodgeCode = 2000;
    static constexpr int FlashCode = 2001;

    void OnEnter() override
    {
        // The dodge stays in this state until its roll is nearly over, while code 2001 returns to
        // Idle as soon as it is cast.
        if (_character->SwipeSkillCode == DodgeCode)
            _character->Anim().SetTrigger(AnimKEY_OnDodge);
        _character->StartCooldownSwipe();
        Cast();
        if (_character->SwipeSkillCode == FlashCode)
            _character->ChangeState(eCharacterState::Idle);
    }

    void OnFixedUpdate() override
    {
        // The time counts only once Roll is playing, since before that it belongs to another
        // animation. A roll of 0.5 s is left after about 0.45 s.
        if (_character->Anim().IsInState("Roll") && _character->Anim().NormalizedTime() > 0.9f)
            _character->ChangeState(eCharacterState::Idle);
    }
};

class TutorialDie final : public ACharaterState {
    void OnEnter() override
    {
        // Dying uses a trigger rather than the stance number that the other states set through
        // Animate.
        _character->Anim().SetTrigger(AnimKEY_OnDie);
        _character->Collapse();
    }
};

} // namespace

std::unique_ptr<ACharaterState> ACharaterState::Create(eCharacterState state)
{
    switch (state) {
    case eCharacterState::Idle: return std::make_unique<TutorialIdle>();
    case eCharacterState::Walk: return std::make_unique<TutorialWalk>();
    case eCharacterState::Run: return std::make_unique<TutorialRun>();
    case eCharacterState::Attack: return std::make_unique<TutorialAttack>();
    case eCharacterState::Chase: return std::make_unique<TutorialPatrol>();
    case eCharacterState::GetBox: return std::make_unique<TutorialGetBox>();
    case eCharacterState::SearchBox: return std::make_unique<TutorialSearchBox>();
    case eCharacterState::DoubleTab: return std::make_unique<TutorialDoubleTab>();
    case eCharacterState::Swipe: return std::make_unique<TutorialSwipe>();
    case eCharacterState::Die: return std::make_unique<TutorialDie>();
    default: Fatal("The tutorial has no state {}", state);
    }
}

void ACharaterState::Init(TutorialCharacter& character)
{
    // Set before OnInit, so that an override can already use the character.
    _character = &character;
    OnInit();
}

void ACharaterState::Release()
{
    _character = nullptr;
    OnRelease();
}

void ACharaterState::Animate(AnimKey::eStance stance) const
{
    _character->Anim().SetInteger(AnimKEY_State, ToInt(stance));
}

} // namespace Velk::Mobile::Tutorial
