#pragma once

#include "combat/NetworkCharacter.h"

namespace Velk::Mobile {

// What a skill leaves in the world to go on without its caster: it waits, acts for a while, and is gone. Every device
// runs those phases by itself, in physics steps.
class AIndependentSkillBase : public Online::NetComponent {
public:
    Replicated<int> PlayerID{this, NetworkCharacter::Ids};
    Replicated<int> TeamIDX{this, NetworkCharacter::Ids};
    Replicated<eCharacterID> CharacterID{this};
    Replicated<int> Value{this, NetworkCharacter::Points};

protected:
    // The handlers are told how long their phase has lasted.
    struct Plan {
        Callback<float> WaitAct;
        float WaitTime = 0;
        Callback<float> DurAct;
        float TotalTime = 0;
        float ActTime = 0;
    };

    void OnInit(Plan plan) { _plan = std::move(plan); }
    void Enter();

    virtual Routine EnterWaitActMotion();
    virtual Routine ExitWaitActMotion();
    virtual Routine EnterDuration();
    virtual Routine ExitDuration();

    // Falls through for a step that has already passed, so that a slow frame loses none.
    WaitUntil NextStep();

private:
    void Tick() override { ++_stepsDue; }
    void Despawned() override { StopRoutines(); }

    Plan _plan;
    int _stepsDue = 0;
};

} // namespace Velk::Mobile
