/*
 * Runs an animation graph in time without touching a model. Time in a state is counted in lengths
 * of its clip, so 1.5 is halfway through the second lap. Each advance is cut at the moments when
 * transitions fall due: the current state plays up to that moment, the transition is taken, and
 * the rest of the time goes to the next state. Names of events passed are appended to the caller's
 * list as views into the graph, in the order they occur.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace Velk {

namespace {

// Keeps a circle of transitions that all hold at once from hanging the game.
constexpr int MaxTransitionsPerAdvance = 32;
// Stands in for the length of an empty clip, so that the rate is not divided by zero.
constexpr float ShortestClip = 0.001f;
// A cue at the very moment of a transition is raised before it, whichever way the time was rounded.
constexpr double CueTolerance = 1e-6;

} // namespace

StateMachine::StateMachine(std::shared_ptr<const AnimationGraph> graph, std::vector<float> lengths)
    : _graph(std::move(graph)), _lengths(std::move(lengths))
{
    Restart();
}

// The values are refilled in the order of the graph's parameters, whose indices the conditions
// use.
void StateMachine::Restart()
{
    _current = _previous = {.State = _graph->Start};
    _cuesRaised = 0;
    _fadeLeft = 0;
    _values.clear();
    for (const AnimationGraph::Parameter& parameter : _graph->Parameters)
        _values.push_back(parameter.Initial);
}

// A name that the graph lacks is ignored.
void StateMachine::Set(std::string_view parameter, float value)
{
    if (const auto index = _graph->FindParameter(parameter))
        _values[*index] = value;
}

// If a transition falls due 0.005 s into a step of 0.02 s, the old state plays 0.005 s and the new
// one 0.015 s, so no time is lost between them.
void StateMachine::Advance(float seconds, std::vector<std::string_view>& cues)
{
    double left = seconds;
    for (int taken = 0; taken < MaxTransitionsPerAdvance; ++taken) {
        const Departure departure = NextDeparture(left);
        if (!departure.Way)
            break;
        Play(departure.Delay, cues);
        left -= departure.Delay;
        Take(*departure.Way);
    }
    Play(left, cues);
}

// At time 2.25 in a clip of 0.8 s, a looping state is 0.2 s in, while one that does not loop rests
// at 0.8 s.
float StateMachine::SecondsIntoClip(const Playhead& playhead) const
{
    const bool loops = _graph->States[playhead.State].Loops;
    const double share = loops ? std::fmod(playhead.Time, 1.0) : std::min(playhead.Time, 1.0);
    return static_cast<float>(share) * _lengths[playhead.State];
}

// Laps per second: speed 1.5 on a clip of 0.5 s gives 3. A negative speed counts as 0, since the
// count of raised cues relies on time not running backwards.
double StateMachine::RateOf(std::size_t state) const
{
    const AnimationGraph::State& declared = _graph->States[state];
    const float factor = declared.SpeedParameter ? _values[*declared.SpeedParameter] : 1;
    return std::max(0.0f, declared.Speed * factor) / std::max(_lengths[state], ShortestClip);
}

bool StateMachine::Holds(const AnimationGraph::Condition& condition) const
{
    using enum AnimationGraph::eComparison;
    const float value = _values[condition.Parameter];
    switch (condition.Comparison) {
    case Equal: return value == condition.Value;
    case NotEqual: return value != condition.Value;
    case Less: return value < condition.Value;
    case Greater: return value > condition.Value;
    }
    return false;
}

// Finds the transition that falls due first within the span. Conditions can be judged once for all
// of it, because parameters do not change while time plays.
StateMachine::Departure StateMachine::NextDeparture(double withinSeconds) const
{
    Departure first;
    for (const AnimationGraph::Transition& transition : CurrentState().Transitions) {
        if (!std::ranges::all_of(transition.Conditions, [this](const auto& condition) { return Holds(condition); }))
            continue;
        const double timeToGo = transition.After.value_or(0) - _current.Time;
        // One that is already due wins at once, even over an earlier entry that is still waiting
        // for its time.
        if (timeToGo <= 0)
            return {&transition, 0};
        const double rate = RateOf(_current.State);
        // With time 0.85, `after` 0.9 and 2 laps per second, the delay is 0.025 s. A rate of 0
        // fails the first test, so it is not divided by; on equal delays the earlier entry stays.
        if (timeToGo <= rate * withinSeconds && (!first.Way || timeToGo / rate < first.Delay))
            first = {&transition, timeToGo / rate};
    }
    return first;
}

void StateMachine::Play(double seconds, std::vector<std::string_view>& cues)
{
    if (seconds <= 0)
        return;
    _current.Time += seconds * RateOf(_current.State);
    if (_fadeLeft > 0) {
        _previous.Time += seconds * RateOf(_previous.State);
        _fadeLeft -= static_cast<float>(seconds);
    }

    const AnimationGraph::State& state = CurrentState();
    // The count runs on across laps: with two cues, a count of 3 means lap 1, second cue, which at
    // 0.5 is due at time 1.5. A state that does not loop stops after its first lap.
    for (; !state.Cues.empty(); ++_cuesRaised) {
        const std::size_t lap = _cuesRaised / state.Cues.size();
        const AnimationGraph::Cue& cue = state.Cues[_cuesRaised % state.Cues.size()];
        if ((lap > 0 && !state.Loops) || static_cast<double>(lap) + cue.At > _current.Time + CueTolerance)
            break;
        cues.push_back(cue.Name);
    }
}

void StateMachine::Take(const AnimationGraph::Transition& transition)
{
    // Resets just the triggers this transition asked for; others stay set until a transition uses
    // them.
    for (const AnimationGraph::Condition& condition : transition.Conditions) {
        if (_graph->Parameters[condition.Parameter].IsTrigger)
            _values[condition.Parameter] = 0;
    }
    // A fade that is cut short goes on from whichever state was showing more.
    if (Weight() >= 0.5f)
        _previous = _current;
    _current = {.State = transition.Target};
    // The count belongs to the current state, so the state being left raises no more cues while it
    // fades out.
    _cuesRaised = 0;
    _fadeSeconds = _fadeLeft = transition.FadeSeconds;
}

} // namespace Velk
