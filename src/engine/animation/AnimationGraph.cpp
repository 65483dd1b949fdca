/*
 * Builds an animation graph from an animator's XML and the chain of base files it names.
 * Construction gathers the raw elements, bases first, so that a nearer file can replace what its
 * base declares. Reading then turns them into states and transitions, with names resolved to
 * indices. That waits until the whole chain is gathered, so an element may refer to a state or
 * parameter declared further down or in another file.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/scene/XmlFile.h"

namespace Velk {

namespace {

// Eight bases may be followed and a ninth is refused, which is what ends a chain that leads back
// to itself.
constexpr std::size_t MostFiles = 8;

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

// Merges a file with its bases and resolves the names in them.
class GraphReader {
public:
    explicit GraphReader(const Element& root) { Gather(Fields(root)); }

    // Moves the graph out at the end, so a reader serves for one call.
    AnimationGraph Read()
    {
        // The states must all exist before a transition is read, since targets are looked up among
        // them. They keep the order of _states, so one index serves both lists.
        for (const Fields& state : _states)
            _graph.States.push_back(ReadState(state));
        // Shared transitions go in ahead of a state's own. Order matters: of two that are due at
        // once, the earlier is taken.
        for (const Fields& transition : _sharedTransitions)
            AddSharedTransition(transition);
        for (std::size_t state = 0; state < _states.size(); ++state) {
            for (const Fields& transition : _states[state].Children("to"))
                _graph.States[state].Transitions.push_back(ReadTransition(transition));
        }
        // The last file gathered is the one that was asked for, so a bad start state is reported
        // there even if a base named it.
        _graph.Start = StateNamed(_start, _files.back());
        // Has to follow the reading above, as it checks that nothing in the files was left unread.
        for (const Fields& file : _files)
            file.RequireAllRead();
        return std::move(_graph);
    }

private:
    void Gather(const Fields& file)
    {
        // The base is gathered before this file's own values are read, so a start, prefix or fade
        // given here overrides the base's.
        if (const auto base = file.Find<std::string>("base")) {
            if (_bases.size() == MostFiles)
                file.Fail("this animator is its own base");
            // Holding the file in _bases keeps its elements alive for the Fields that refer to
            // them until the graph is built.
            const Element& root = _bases.emplace_back(Resources::Require<XmlFile>(*base))->Root;
            Gather(Fields(root));
        }
        _files.push_back(file);
        file.Read("start", _start);
        file.Read("prefix", _prefix);
        file.Read("fade", _fade);

        for (const Fields& child : file.Children()) {
            const std::string& tag = child.Tag();
            // The three kinds are all kept as floats, starting at 0 unless a value is given. Of
            // two clips with the same name, the later replaces the whole list of events, so a file
            // that adds one event to a base's clip must repeat the others.
            if (tag == "int" || tag == "float" || tag == "trigger")
                _graph.Parameters.push_back({NameOf(child), child.Get("value", 0.0f), tag == "trigger"});
            else if (tag == "clip")
                _cues[NameOf(child)] = ReadCues(child);
            else if (tag == "state")
                AddState(child);
            else if (tag == "to")
                _sharedTransitions.push_back(child);
            else
                child.Fail(fmt::format("an animator has no <{}>", tag));
        }
    }

    // A state replaces an earlier one of the same name completely, its transitions included, and
    // takes its place at the end. With idle and run in the base, a new idle gives the order run,
    // idle.
    void AddState(const Fields& state)
    {
        std::vector<Fields> states;
        for (const Fields& known : _states) {
            if (NameOf(known) != NameOf(state))
                states.push_back(known);
            else
                MarkRead(known.Source());
        }
        states.push_back(state);
        _states = std::move(states);
    }

    // Marks a replaced state with everything under it as read; it is not used again, and the final
    // check for unread parts would otherwise stumble over it.
    static void MarkRead(const Element& element)
    {
        element.IsRead = true;
        for (const Attribute& attribute : element.Attributes)
            attribute.IsRead = true;
        std::ranges::for_each(element.Children, MarkRead);
    }

    static std::string NameOf(const Fields& fields) { return fields.Require<std::string>("name"); }

    static std::vector<AnimationGraph::Cue> ReadCues(const Fields& clip)
    {
        std::vector<AnimationGraph::Cue> cues;
        for (const Fields& event : clip.Children("event")) {
            cues.push_back({NameOf(event), event.Require<float>("at")});
            if (cues.back().At != Clamp01(cues.back().At))
                event.Fail("an event's time lies between 0 and 1");
        }
        // Playback stops at the first event that is not yet due, so the list must ascend. Events
        // at the same time keep their order in the file.
        std::ranges::stable_sort(cues, {}, &AnimationGraph::Cue::At);
        return cues;
    }

    AnimationGraph::State ReadState(const Fields& fields)
    {
        // The clip is named after the state unless given. Events are found by the name without the
        // prefix: with the prefix "hero_", the state run plays "hero_run" but takes the events
        // declared for "run".
        const std::string clip = fields.Get("clip", NameOf(fields));
        AnimationGraph::State state{.Name = NameOf(fields),
                                    .Clip = _prefix + clip,
                                    .Loops = fields.Get("loop", false),
                                    .Speed = fields.Get("speed", 1.0f),
                                    .Cues = _cues[clip]};
        if (const auto parameter = fields.Find<std::string>("speedBy"))
            state.SpeedParameter = ParameterNamed(*parameter, fields);
        return state;
    }

    void AddSharedTransition(const Fields& fields)
    {
        const AnimationGraph::Transition transition = ReadTransition(fields);
        // A shared transition may lead from its target back to itself only if something holds it
        // off after entry: a trigger is reset when taken, and `after` looks at the time in the new
        // visit. With a plain condition such as "speed>1" the state would be entered again and
        // again while it held.
        const bool mayReenter = transition.After || std::ranges::any_of(transition.Conditions, [this](auto condition) {
                                    return _graph.Parameters[condition.Parameter].IsTrigger;
                                });
        std::vector<std::size_t> sources;
        for (const std::string& name : fields.Get("from", std::vector<std::string>()))
            sources.push_back(StateNamed(name, fields));

        // Without `from`, each state is a source except final ones, which leave by their own
        // transitions alone. For idle, run and a final die, a shared way to idle on "speed<1" is
        // added to run only.
        for (std::size_t state = 0; state < _states.size(); ++state) {
            const bool isSource = sources.empty() || std::ranges::count(sources, state) > 0;
            if (!_states[state].Get("final", false) && isSource && (state != transition.Target || mayReenter))
                _graph.States[state].Transitions.push_back(transition);
        }
    }

    AnimationGraph::Transition ReadTransition(const Fields& fields) const
    {
        // The default fade is the one left after the whole chain was gathered, so a file's `fade`
        // also applies to transitions inherited from its bases.
        AnimationGraph::Transition transition{.Target = StateNamed(fields.Require<std::string>("state"), fields),
                                              .After = fields.Find<float>("after"),
                                              .FadeSeconds = fields.Get("fade", _fade)};
        for (const std::string& condition : fields.Get("when", std::vector<std::string>()))
            transition.Conditions.push_back(ReadCondition(condition, fields));
        // With neither, the transition would be due the moment its state was entered.
        if (transition.Conditions.empty() && !transition.After)
            fields.Fail("a transition needs `when` or `after`");
        return transition;
    }

    AnimationGraph::Condition ReadCondition(std::string_view text, const Fields& fields) const
    {
        using enum AnimationGraph::eComparison;
        // "!=" has to be tried before "=": otherwise "mode!=2" would be split at the equals sign
        // and the parameter sought as "mode!".
        constexpr std::array<std::pair<std::string_view, AnimationGraph::eComparison>, 4> Signs{
            {{"!=", NotEqual}, {"=", Equal}, {"<", Less}, {">", Greater}}};
        for (const auto& [sign, comparison] : Signs) {
            const std::size_t at = text.find(sign);
            if (at == text.npos)
                continue;
            const std::optional<float> value = ParseFloat(text.substr(at + sign.size()));
            if (!value)
                fields.Fail(fmt::format("\"{}\" does not compare with a number", text));
            return {ParameterNamed(text.substr(0, at), fields), comparison, *value};
        }
        // A bare name keeps the default comparison, equal to 1, which is the value that setting a
        // trigger stores. So "jump" means the same as "jump=1".
        return {.Parameter = ParameterNamed(text, fields)};
    }

    std::size_t StateNamed(std::string_view name, const Fields& user) const
    {
        const auto index = _graph.FindState(name);
        if (!index)
            user.Fail(fmt::format("there is no state \"{}\"", name));
        return *index;
    }

    std::size_t ParameterNamed(std::string_view name, const Fields& user) const
    {
        const auto index = _graph.FindParameter(name);
        if (!index)
            user.Fail(fmt::format("there is no parameter \"{}\"", name));
        return *index;
    }

    std::vector<std::shared_ptr<const XmlFile>> _bases;
    // Bases before the files that build on them.
    std::vector<Fields> _files;
    std::vector<Fields> _states;
    std::vector<Fields> _sharedTransitions;
    // By clip name without the prefix.
    StringMap<std::vector<AnimationGraph::Cue>> _cues;
    std::string _start;
    std::string _prefix;
    float _fade = 0.1f;
    AnimationGraph _graph;
};

} // namespace

Result<std::shared_ptr<AnimationGraph>> AnimationGraph::Load(const ResourceFile& file)
{
    const auto xml = XmlFile::Load(file);
    if (!xml)
        return xml.Error();
    return std::make_shared<AnimationGraph>(Read((*xml)->Root));
}

AnimationGraph AnimationGraph::Read(const Element& root) { return GraphReader(root).Read(); }

std::optional<std::size_t> AnimationGraph::FindParameter(std::string_view name) const
{
    return IndexOf(Parameters, name);
}

std::optional<std::size_t> AnimationGraph::FindState(std::string_view name) const { return IndexOf(States, name); }

} // namespace Velk
