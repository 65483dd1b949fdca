#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Velk {

class Voice;

// Plays one clip at a time, flat or from its node's position. Hiding the node stops it.
class AudioSource final : public Component {
public:
    // Full volume up to Min, falling evenly to silence at Max.
    struct Range {
        float Min = 1;
        float Max = 30;
    };

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    bool Loops() const { return _loops; }
    // These two count from the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    void SetLoop(bool loops) { _loops = loops; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Without a range the sound has no place.
    const std::optional<Range>& GetRange() const { return _range; }
    void SetRange(std::optional<Range> range) { _range = range; }

    // From the beginning. Without a clip nothing plays.
    void Play();
    void Stop();
    // Goes by the engine's real time, and so is the same with and without a sound device.
    bool IsPlaying() const;

private:
    void Configure(Fields& fields) override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override { UpdateVoice(); }
    void UpdateVoice();

    std::shared_ptr<const AudioClip> _clip;
    bool _loops = false;
    float _volume = 1;
    std::optional<Range> _range;
    double _endTime = 0;
    std::weak_ptr<Voice> _voice;
};

// Sounds with a place are heard from this node.
class AudioListener final : public Component {
    void OnLateFrame() override;
};

} // namespace Velk
