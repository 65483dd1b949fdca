/*
 * Drives each enabled animator once per fixed step: its state machine moves on, the model is posed
 * to match, and the events passed on the way go to the listeners. Enabling and disabling enter an
 * animator in the engine-wide working list and take it out. The link between graph and model is
 * made on first use and kept, so hiding restarts the state machine without searching for the clips
 * again.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {

VELK_COMPONENT(Animator);

// Advances the animators after the game's own step, so that the next step sees what this one asked for.
class Animators final : public System {
public:
    eSystemOrder Order() const override { return eSystemOrder::Animation; }

    void AfterFixedStep() override
    {
        // Event handlers show and hide animators.
        for (Animator* animator : std::vector(Working)) {
            // An animator hidden by a handler earlier in this step is still in the copied list and
            // must be skipped; one shown during it waits for the next step.
            if (animator->IsWorking())
                animator->Advance(Engine::FixedDeltaTime);
        }
    }

    std::vector<Animator*> Working;
};

// Takes the name as the model has it, so a graph's prefix must be included.
float Animator::ClipLength(std::string_view clip) const
{
    const ModelData::Clip* found = CurrentRun().Figure->Data().FindClip(clip);
    return found ? found->Length : 0;
}

void Animator::Listen(std::string event, const Tracked* owner, Action handler)
{
    _cuePassed.Add(owner, [event = std::move(event), handler = std::move(handler)](std::string_view cue) {
        if (cue == event)
            handler();
    });
}

void Animator::Configure(Fields& fields)
{
    _graph = Resources::Require<AnimationGraph>(fields.Require<std::string>("graph"));
}

void Animator::OnEnable() { Engine::Get<Animators>().Working.push_back(this); }

// The speed goes back to 1 as well, so one set before hiding has to be set again.
void Animator::OnDisable()
{
    std::erase(Engine::Get<Animators>().Working, this);
    _speed = 1;
    if (_run)
        _run->Machine.Restart();
}

Animator::Run& Animator::CurrentRun() const
{
    if (_run)
        return *_run;
    Model* model = GetNode().FindInTree<Model>(eSearch::IncludeHidden);
    if (!model || !_graph)
        Fatal("The animator of {} needs a graph and a model", GetNode().FullName());

    // Clips and lengths follow the order of the graph's states, so a state's index finds its clip
    // here and its length in the state machine.
    std::vector<const ModelData::Clip*> clips;
    std::vector<float> lengths;
    for (const AnimationGraph::State& state : _graph->States) {
        const ModelData::Clip* clip = model->Data().FindClip(state.Clip);
        if (!clip)
            Fatal("The model of {} has no clip \"{}\"", GetNode().FullName(), state.Clip);
        clips.push_back(clip);
        lengths.push_back(clip->Length);
    }
    _run = std::make_unique<Run>(Run{model, std::move(clips), StateMachine(_graph, std::move(lengths))});
    return *_run;
}

void Animator::Advance(float seconds)
{
    Run& run = CurrentRun();
    std::vector<std::string_view> cues;
    // The speed scales the time itself, so fades quicken or slow along with the clips.
    run.Machine.Advance(seconds * _speed, cues);

    const auto momentOf = [&run](const StateMachine::Playhead& playhead) {
        return ClipTime{run.Clips[playhead.State], run.Machine.SecondsIntoClip(playhead)};
    };
    Pose& pose = run.Figure->GetPose();
    if (run.Machine.Weight() < 1)
        pose.Set(momentOf(run.Machine.Previous()), momentOf(run.Machine.Current()), run.Machine.Weight());
    else
        pose.Set(momentOf(run.Machine.Current()));

    // Raised after the pose is set, so handlers find the model already posed for this step. If one
    // of them hides the animator, the remaining events are dropped.
    for (const std::string_view cue : cues) {
        if (IsWorking())
            _cuePassed.Raise(cue);
    }
}

} // namespace Velk
