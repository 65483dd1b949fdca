#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Resources.h"

#include <array>

namespace Velk {

// The declaration of an animator: its parameters, its states and the ways between them. See docs/world.md.
struct AnimationGraph {
    struct Parameter {
        std::string Name;
        float Initial = 0;
        bool IsTrigger = false;
    };

    enum class eComparison { Equal, NotEqual, Less, Greater };

    struct Condition {
        std::size_t Parameter = 0;
        eComparison Comparison = eComparison::Equal;
        float Value = 1;
    };

    struct Transition {
        std::size_t Target = 0;
        std::vector<Condition> Conditions;
        // The normalised time that the state being left must have reached.
        std::optional<float> After;
        float FadeSeconds = 0;
    };

    struct Cue {
        std::string Name;
        float At = 0;
    };

    struct State {
        std::string Name;
        std::string Clip;
        bool Loops = false;
        float Speed = 1;
        std::optional<std::size_t> SpeedParameter;
        // In the order in which they are tried.
        std::vector<Transition> Transitions;
        // In order of time.
        std::vector<Cue> Cues;
    };

    static constexpr std::array Extensions{".xml"};
    // A fault in the file is fatal.
    static Result<std::shared_ptr<AnimationGraph>> Load(const ResourceFile& file);
    static AnimationGraph Read(const Element& root);

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<Parameter> Parameters;
    std::vector<State> States;
    std::size_t Start = 0;
};

} // namespace Velk
