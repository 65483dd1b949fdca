#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/render/ModelData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Velk {

class Model;

// Plays the clips of the model at or under its node as an animation graph directs. It advances at the end of every
// fixed step, seen or unseen, so states and events never depend on the frame rate. Hiding its node starts it afresh.
class Animator final : public Component {
public:
    void SetInteger(std::string_view parameter, int value) { Machine().Set(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value) { Machine().Set(parameter, value); }
    void SetTrigger(std::string_view parameter) { Machine().Set(parameter, 1); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    const std::string& StateName() const { return Machine().CurrentState().Name; }
    bool IsInState(std::string_view name) const { return StateName() == name; }
    // 0 on entering the state and 1 at the end of its clip, from where it counts on.
    float NormalizedTime() const { return static_cast<float>(Machine().Current().Time); }
    // In seconds; 0 for a clip that the model lacks.
    float ClipLength(std::string_view clip) const;

    // Calls the handler, for as long as its owner lives, whenever a clip passes an event of that name.
    void Listen(std::string event, const Tracked* owner, Action handler);

    template <class Owner>
    void Listen(std::string event, Owner* owner, void (Owner::*method)())
    {
        Listen(std::move(event), owner, [owner, method] { (owner->*method)(); });
    }

    void StopListening(const Tracked* owner) { _cuePassed.Remove(owner); }

private:
    friend class Animators;

    // The graph at work on the model.
    struct Run {
        Ref<Model> Figure;
        std::vector<const ModelData::Clip*> Clips;
        StateMachine Machine;
    };

    void Configure(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Started on first use, which may come from the OnCreate of a component further up.
    Run& CurrentRun() const;
    StateMachine& Machine() const { return CurrentRun().Machine; }
    void Advance(float seconds);

    std::shared_ptr<const AnimationGraph> _graph;
    mutable std::unique_ptr<Run> _run;
    float _speed = 1;
    Event<std::string_view> _cuePassed;
};

} // namespace Velk
