/*
 * Gives the tutorial character a computer opponent that moves by a navigation agent. CheckInput
 * stands in for a player: it rests beside a box or a target and otherwise, in later chapters,
 * alternates waiting and moving. The Direction it sets makes the base class choose a state, and
 * that state calls back into the movement overrides here.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Engine.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile {

// The tutorial's opponent. In the battle lessons it only stands and shoots; in later chapters it would wander.
class TutorialCharacterAI final : public TutorialCharacter {
public:
    Vec3 MoveTarget{0};

private:
    void Init() override
    {
        TutorialCharacter::Init();
        _agent->SetEnabled(true);
        _agent->SetStoppingDistance(0);
        _agent->SetAcceleration(100);
        // Wandering is measured from this spot, so the character must be in place before Init.
        _origin = Position();
        DrawMoveTime();
    }

    void CharacterStateSetting(eTutorialChapter chapter) override
    {
        using enum eCharacterState;
        AddStates({Attack, Idle, Die});
        // Decided once, from the chapter at Init. Without these states ChangeState ignores a wish
        // to move.
        if (chapter > eTutorialChapter::CtrlTutorialEnd)
            AddStates({Walk, Run, Chase, GetBox, SearchBox});
    }

    void OnChapterStart(const StartChapterMsg& msg) override
    {
        using enum eTutorialChapter;
        const eTutorialChapter chapter = msg.TutorialChapter;
        // It looks for targets in these three chapters; in the others it has none to attack.
        BeginChapter(chapter, chapter == UseSwipe || chapter == Kill || chapter == StartGame);
    }

    void OnDieEnter() override
    {
        _agent->SetStopped(true);
        _agent->SetEnabled(false);
    }

    void CheckInput() override
    {
        if (Hp <= 0)
            return;
        if (_isExistsBox || Target())
            Rest();
        else if (_currChapter >= eTutorialChapter::CtrlTutorialEnd)
            Wander();
    }

    // Waits and walks by turns, never far from where it began.
    void Wander()
    {
        constexpr float Reach = 4;
        // A unit vector lies above the run threshold of 0.5, so it runs to its goal rather than
        // walks.
        if (_isMove)
            Direction = Normalized(Flattened(MoveTarget - Position()));
        _moveTimer -= Engine::FixedDeltaTime;
        if (_moveTimer > 0)
            return;
        if (_isMove) {
            DrawMoveTime();
            return Rest();
        }
        // The goal lies on a circle of 4 units around the starting point, not around the present
        // position, so the walks can't add up to a drift.
        MoveTarget = _origin + FromYaw(Engine::GetRandom().Range(0.0f, 360.0f)) * Axis::Forward * Reach;
        // Moving gets as long as the wait before it: a draw of 6 gives 6 s of rest, then 6 s of
        // movement, and then a new draw.
        _moveTimer = _moveTime;
        _isMove = true;
    }

    void Rest()
    {
        CharacterStop();
        _isMove = false;
        Direction = Vec3(0);
    }

    void DrawMoveTime() { _moveTimer = _moveTime = Engine::GetRandom().Range(4.0f, 8.0f); }

    void CharacterWalk() override { GoTo(MoveTarget, 1); }
    // MoveSpd counts hundredths: 350 gives the agent a speed of 3.5.
    void CharacterRun() override { GoTo(MoveTarget, MoveSpd * 0.01f); }
    // The goal is worked out afresh at each call, so it stays ahead of the character for as long
    // as the dodge lasts.
    void CharacterDodge() override { GoTo(Position() + LastDirection, 3); }
    void CharacterStop() override { _agent->SetStopped(true); }

    void GoTo(Vec3 destination, float speed)
    {
        // CharacterStop leaves the agent stopped, so it has to be released before it will follow a
        // new goal.
        _agent->SetStopped(false);
        _agent->SetSpeed(speed);
        _agent->SetDestination(destination);
    }

    Bound<NavAgent> _agent{this};
    Vec3 _origin{0};
    float _moveTimer = 0;
    float _moveTime = 0;
    bool _isMove = false;
};

VELK_COMPONENT(TutorialCharacterAI);

} // namespace Velk::Mobile
