#pragma once

#include "engine/scene/Curve.h"
#include "engine/scene/Event.h"
#include "engine/ui/Widget.h"

#include <map>

namespace Velk {

// Moves nodes along keyframed curves and announces named moments. It starts afresh whenever its node is shown.
class UiAnimation final : public WidgetPart {
public:
    VELK_NESTED_ENUM(eProperty, X, Y, Scale, ScaleX, ScaleY, Angle, Opacity, Amount, Active);

    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    float Length() const { return _length; }

    // Raised at the time of the template's <event> of this name, which must exist.
    Event<>& Moment(std::string_view name);

private:
    struct Track {
        std::string Path;
        eProperty Property;
        Curve Keys;
        Ref<Node> Target;
    };

    struct Cue {
        float Time;
        std::string Name;
    };

    void Configure(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Pose() const;
    bool RaiseDueCues();

    std::vector<Track> _tracks;
    std::vector<Cue> _cues; // in time order
    std::map<std::string, Event<>, std::less<>> _moments;
    float _length = 0;
    bool _loops = false;
    bool _playsWhenShown = true;

    bool _isPlaying = false;
    float _time = 0;
    std::size_t _nextCue = 0;
};

} // namespace Velk
