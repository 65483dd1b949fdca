#pragma once

#include "engine/animation/AnimationGraph.h"

namespace Velk {

// Runs an animation graph: which state is current, how far it has played and which cues it passed. It knows clips only
// by their lengths, so it behaves the same whether or not anything is drawn.
class StateMachine {
public:
    struct Playhead {
        std::size_t State = 0;
        // 1 at the end of the clip. It counts on from there, whether the clip loops or holds.
        double Time = 0;
    };

    // `lengths` gives the seconds of each state's clip.
    StateMachine(std::shared_ptr<const AnimationGraph> graph, std::vector<float> lengths);

    // Back to the first state and the parameters' first values.
    void Restart();

    // A parameter that the graph does not declare is ignored: one class may drive several graphs.
    void Set(std::string_view parameter, float value);

    // Appends the cues that were passed, in order. They live as long as the graph.
    void Advance(float seconds, std::vector<std::string_view>& cues);

    const AnimationGraph::State& CurrentState() const { return _graph->States[_current.State]; }
    const Playhead& Current() const { return _current; }
    const Playhead& Previous() const { return _previous; }
    // How much of the pose is the current state's, the rest being the previous one's.
    float Weight() const { return _fadeLeft > 0 ? 1 - _fadeLeft / _fadeSeconds : 1; }
    float SecondsIntoClip(const Playhead& playhead) const;

private:
    struct Departure {
        const AnimationGraph::Transition* Way = nullptr;
        double Delay = 0;
    };

    double RateOf(std::size_t state) const;
    bool Holds(const AnimationGraph::Condition& condition) const;
    Departure NextDeparture(double withinSeconds) const;
    void Play(double seconds, std::vector<std::string_view>& cues);
    void Take(const AnimationGraph::Transition& transition);

    std::shared_ptr<const AnimationGraph> _graph;
    std::vector<float> _lengths;
    std::vector<float> _values;
    Playhead _current;
    Playhead _previous;
    // Counts on through the laps of a looping clip.
    std::size_t _cuesRaised = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
};

} // namespace Velk
