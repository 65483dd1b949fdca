/*
 * Poses nodes from curves and raises named events as its own clock passes their times. Configure
 * gathers tracks and cues and stretches the length to the latest of them, and OnCreate finds the
 * targets. Play rewinds and poses at once; OnFrame then advances the clock, poses and raises what
 * is due, in that order. Listeners run in the middle of OnFrame and may change its state, so that
 * is read again after each event.
 */
#include "engine/ui/UiAnimation.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace Velk {
namespace {

void Apply(Node& node, UiAnimation::eProperty property, float value)
{
    using enum UiAnimation::eProperty;
    // The setters take whole vectors, so the other axes are read back from the node, which lets an
    // X and a Y track share one node.
    const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
    switch (property) {
    case X: node.SetLocalPosition({value, position.y, position.z}); break;
    case Y: node.SetLocalPosition({position.x, value, position.z}); break;
    case Scale: node.SetLocalScale(Vec3(value)); break;
    case ScaleX: node.SetLocalScale({value, scale.y, scale.z}); break;
    case ScaleY: node.SetLocalScale({scale.x, value, scale.z}); break;
    case Angle: node.SetLocalRotation(AroundAxis(Axis::Forward, value)); break;
    case Opacity: Widget::Of(node).SetOpacity(Clamp01(value)); break;
    case Amount: node.Get<Graphic>().SetFillAmount(value); break;
    case Active: node.SetActive(value >= 1); break;
    }
}

} // namespace

VELK_COMPONENT(UiAnimation);

void UiAnimation::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    for (const Fields& track : fields.Children("track")) {
        _tracks.push_back({.Path = track.Get<std::string>("target", ""),
                           .Property = track.Require<eProperty>("property"),
                           .Keys = track.Require<Curve>("keys")});
        _length = std::max(_length, _tracks.back().Keys.Length());
    }
    for (const Fields& event : fields.Children("event")) {
        _cues.push_back({event.Require<float>("time"), event.Require<std::string>("name")});
        _moments.try_emplace(_cues.back().Name);
        _length = std::max(_length, _cues.back().Time);
    }
    std::ranges::stable_sort(_cues, {}, &Cue::Time);
    // This can only lengthen: when tracks and cues end at 2, a length of 1 changes nothing and 3
    // adds a pause of 1.
    _length = std::max(_length, fields.Get("length", 0.0f));
    fields.Read("loop", _loops);
    fields.Read("autoplay", _playsWhenShown);
}

void UiAnimation::OnCreate()
{
    for (Track& track : _tracks) {
        track.Target = track.Path.empty() ? &GetNode() : GetNode().FindNode(track.Path);
        if (!track.Target)
            Fatal("{} has no node \"{}\" to animate", GetNode().FullName(), track.Path);
    }
}

void UiAnimation::OnEnable()
{
    if (_playsWhenShown)
        Play();
}

Event<>& UiAnimation::Moment(std::string_view name)
{
    const auto found = _moments.find(name);
    if (found == _moments.end())
        Fatal("The animation of {} has no event \"{}\"", GetNode().FullName(), name);
    return found->second;
}

void UiAnimation::Play()
{
    _isPlaying = true;
    _time = 0;
    _nextCue = 0;
    Pose();
}

void UiAnimation::OnFrame()
{
    if (!_isPlaying)
        return;
    _time += Engine::DeltaTime();
    Pose();
    // One long frame may cross several ends: looping with length 1 at time 2.5, two full rounds
    // raise their cues before 0.5 is posed. Without looping the flag drops and the last pose
    // stays. A zero length does not repeat, since subtracting it would never end the loop.
    while (RaiseDueCues() && _time >= _length) {
        _isPlaying = _loops && _length > 0;
        _time -= _length;
        _nextCue = 0;
        if (_isPlaying)
            Pose();
    }
}

void UiAnimation::Pose() const
{
    for (const Track& track : _tracks)
        if (track.Target)
            Apply(*track.Target, track.Property, track.Keys.Evaluate(_time));
}

// A listener may stop, restart or hide the animation. False when it no longer runs.
bool UiAnimation::RaiseDueCues()
{
    const auto isRunning = [this] { return _isPlaying && IsWorking(); };
    // The index moves on before the event is raised, so a listener that calls Play keeps its
    // rewind to cue 0.
    while (isRunning() && _nextCue < _cues.size() && _cues[_nextCue].Time <= _time + Engine::TimeTolerance)
        Moment(_cues[_nextCue++].Name).Raise();
    return isRunning();
}

} // namespace Velk
