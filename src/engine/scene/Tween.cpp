/*
 * Plays tweens and sequences as tasks that the scheduler advances and the handles edit. A Tween
 * keeps no settings of its own: its shaping calls change the shared TweenTask and do nothing once
 * State gives null. Advance adds up the time and passes it to Seek, which calls Apply, seeks the
 * steps inside and reports the end. A sequence is the same kind of task with steps and no Apply,
 * so it can itself be a step of another.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/TweenProperty.h"

namespace Velk {

class TweenTask final : public Task {
public:
    struct Step {
        float Start;
        std::shared_ptr<TweenTask> Task;
    };

    eKind Kind() const override { return eKind::Tween; }

    void Advance(float deltaTime) override
    {
        _elapsed += deltaTime;
        if (Seek(_elapsed))
            Complete();
    }

    // Forever counts as one round here, so an endless step takes up a single round of its
    // sequence's time.
    float Length() const { return Delay + Seconds * static_cast<float>(std::max(LoopCount, 1)); }

    // Shows the state at that time since the start. True at the end.
    bool Seek(float time)
    {
        const float played = time - Delay + static_cast<float>(Engine::TimeTolerance);
        if (played < 0)
            return false;
        // Taken out before it is called, so it runs once, however many rounds follow.
        CallIfSet(std::exchange(OnBegin, nullptr));

        const bool isOver = Seconds <= 0 || (LoopCount != Tween::Forever && time + Engine::TimeTolerance >= Length());
        // With Seconds 0.5 and three loops, time 1.2 gives round 2 and progress 0.4. At 1.5 the
        // division would give round 3, so the end is held in round 2 with progress 1.
        const int round = isOver ? std::max(LoopCount, 1) - 1 : static_cast<int>(played / Seconds);
        if (round != _round) {
            // A frame may jump past the end of a round. The steps of the round being left are
            // played out first, so that their last values and OnComplete calls are not lost, and
            // only then made ready to run again.
            SeekSteps(Seconds);
            Rewind();
            _round = round;
        }
        const float progress = isOver ? 1 : (time - Delay) / Seconds - static_cast<float>(round);
        const bool isReturning = Loop == eLoop::Yoyo && round % 2 == 1;
        // OnBegin or a step may have stopped the tween by now. A Yoyo with an even number of loops
        // ends on a returning round, so its last value is ApplyEase at 0.
        if (!IsStopped())
            CallIfSet(Apply, ApplyEase(Ease, isReturning ? 1 - progress : progress));
        SeekSteps(progress * Seconds);
        return isOver && !IsStopped();
    }

    void Complete()
    {
        // Stopped first, so that OnComplete already finds the tween ended.
        Stop();
        CallIfSet(OnComplete);
    }

    float Seconds = 0;
    float Delay = 0;
    int LoopCount = 1;
    eLoop Loop = eLoop::Restart;
    eEase Ease = eEase::OutQuad;
    Callback<float> Apply;
    Action OnBegin, OnComplete;
    std::vector<Step> Steps;

private:
    void Rewind()
    {
        _round = 0;
        _isStepDone = false;
        for (const Step& step : Steps)
            step.Task->Rewind();
    }

    void SeekSteps(float time)
    {
        for (const auto& [start, step] : Steps) {
            if (IsStopped() || step->IsStopped() || step->_isStepDone || !step->Seek(time - start))
                continue;
            // Marked before the callback, so a seek made from inside it does not complete the step
            // twice. The step is not stopped, because a stopped one would be skipped in the next
            // round.
            step->_isStepDone = true;
            CallIfSet(step->OnComplete);
        }
    }

    // Moved by Advance alone. A step's time comes from its sequence instead.
    float _elapsed = 0;
    int _round = 0;
    bool _isStepDone = false;
};

namespace {

template <class Edit>
Tween Edited(const Tween& tween, const std::shared_ptr<TweenTask>& task, Edit edit)
{
    if (task)
        edit(*task);
    return tween;
}

} // namespace

Tween::Tween(Component& owner, float seconds, Callback<float> apply)
{
    auto task = std::make_shared<TweenTask>();
    task->Seconds = seconds;
    task->Apply = std::move(apply);
    static_cast<TaskHandle&>(*this) = owner.StartTask(std::move(task));
}

// The unchecked cast holds because the constructor puts nothing but a TweenTask into the handle.
std::shared_ptr<TweenTask> Tween::State() const { return std::static_pointer_cast<TweenTask>(Running()); }

Tween Tween::Ease(eEase ease) const
{
    return Edited(*this, State(), [&](TweenTask& task) { task.Ease = ease; });
}

Tween Tween::Delay(float seconds) const
{
    return Edited(*this, State(), [&](TweenTask& task) { task.Delay = seconds; });
}

Tween Tween::Loops(int count, eLoop loop) const
{
    return Edited(*this, State(), [&](TweenTask& task) {
        task.LoopCount = count;
        task.Loop = loop;
    });
}

Tween Tween::OnBegin(Action action) const
{
    return Edited(*this, State(), [&](TweenTask& task) { task.OnBegin = std::move(action); });
}

Tween Tween::OnComplete(Action action) const
{
    return Edited(*this, State(), [&](TweenTask& task) { task.OnComplete = std::move(action); });
}

void Tween::Finish() const
{
    if (const auto task = State()) {
        // An endless tween has no end to jump to, so it is cut to one round and finishes at
        // progress 1 of round 0.
        task->LoopCount = std::max(task->LoopCount, 1);
        if (task->Seek(task->Length()))
            task->Complete();
    }
}

Sequence::Sequence(Component& owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Then(const Tween& tween) const { return Insert(tween.State(), true); }
Sequence Sequence::With(const Tween& tween) const { return Insert(tween.State(), false); }

Sequence Sequence::Wait(float seconds) const
{
    if (const auto task = State())
        task->Seconds += seconds;
    return *this;
}

// The step has no length, so it is over as soon as the sequence reaches it, and the action runs as
// its OnComplete, once in each round.
Sequence Sequence::Call(Action action) const
{
    auto step = std::make_shared<TweenTask>();
    step->OnComplete = std::move(action);
    return Insert(std::move(step), true);
}

Sequence Sequence::Insert(std::shared_ptr<TweenTask> step, bool isAfterAll) const
{
    const auto task = State();
    if (!task || !step)
        return *this;
    // Then(0.3 s), Wait(0.2), Then(0.4 s) start their steps at 0 and 0.5 and make the sequence 0.9
    // long. A With of 1 s now also starts at 0.5 and stretches it to 1.5.
    const float start = isAfterAll || task->Steps.empty() ? task->Seconds : task->Steps.back().Start;
    // The length is measured now, so a delay or loops given to the step later would not move what
    // follows it.
    task->Seconds = std::max(task->Seconds, start + step->Length());
    // From here only the sequence may drive the step; left in the scheduler, it would also run on
    // its own clock.
    Engine::Get<Scheduler>().Remove(*step);
    task->Steps.push_back({start, std::move(step)});
    return *this;
}

Tween TweenScale(Component& owner, Node& node, Vec3 to, float seconds)
{
    return TweenProperty(owner, node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenPosition(Component& owner, Node& node, Vec3 to, float seconds)
{
    return TweenProperty(owner, node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Component& owner, Node& node, Vec3 to, float seconds)
{
    return TweenProperty(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenTurn(Component& owner, Node& node, Vec3 degrees, float seconds)
{
    // Scaling the angles, not blending two rotations, keeps full turns: 720 degrees stands at 180
    // when t is 0.25. The first call fixes the starting rotation for all rounds.
    return Tween(owner, seconds, [target = Ref(&node), degrees, from = std::optional<Quat>()](float t) mutable {
        if (!target)
            return;
        from = from.value_or(target->LocalRotation());
        target->SetLocalRotation(*from * FromEuler(degrees * t));
    });
}

Tween TweenShake(Component& owner, Node& node, float seconds, Shake shake)
{
    Random& random = Engine::GetRandom();
    const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(shake.Vibrato)));
    // The first and last points stay zero, so the shake starts and ends without an offset. Half a
    // second at 10 swings a second gives 5 swings, and the four points between fade as 1, 0.8, 0.6
    // and 0.4.
    std::vector<Vec3> path(swings + 1, Vec3(0));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        angle += 180 + random.Range(-shake.Randomness, shake.Randomness);
        const float fade = shake.FadesOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
        path[i] = node.LocalRotation() * AroundAxis(Axis::Forward, angle) * Axis::Right * (shake.Strength * fade);
    }

    // Only the difference is applied, so that shakes add up and whatever else moves the node is not undone.
    auto swing = [target = Ref(&node), path, swings, applied = Vec3(0)](float t) mutable {
        const float position = t * static_cast<float>(swings);
        // At t = 1 the position equals swings, and without the limit index + 1 would read past the
        // path.
        const int index = std::min(static_cast<int>(position), swings - 1);
        const Vec3 offset = Lerp(path[index], path[index + 1], position - static_cast<float>(index));
        if (target)
            target->SetLocalPosition(target->LocalPosition() + offset - std::exchange(applied, offset));
    };
    // The default OutQuad would crowd the swings into the beginning.
    return Tween(owner, seconds, std::move(swing)).Ease(eEase::Linear);
}

} // namespace Velk
