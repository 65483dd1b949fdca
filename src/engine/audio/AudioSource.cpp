/*
 * Keeps two records of a sound: an end time on the engine's clock, which alone decides whether it
 * counts as playing, and a weak handle to a voice that the speakers own. Play sets both and Stop
 * clears both. In between, each late frame hands volume and place to the voice while it exists.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speakers.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {

VELK_COMPONENT(AudioSource);
VELK_COMPONENT(AudioListener);

void AudioSource::Configure(Fields& fields)
{
    if (const auto path = fields.Find<std::string>("clip"))
        _clip = Resources::Require<AudioClip>(*path);
    if (const auto range = fields.Find<Vec2>("range"))
        _range = Range{range->x, range->y};
    fields.Read("loop", _loops);
    fields.Read("volume", _volume);
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume;
    UpdateVoice();
}

void AudioSource::Play()
{
    // Comes before the checks, so a source without a clip still ends its earlier sound.
    Stop();
    if (!_clip || !IsWorking())
        return;
    // A 2 s clip started at 10 s ends at 12 s; a loop plays until Stop.
    _endTime = _loops ? std::numeric_limits<double>::infinity() : Engine::RealTime() + _clip->Seconds;
    _voice = Engine::Get<Speakers>().Start(*_clip, _loops);
    UpdateVoice();
}

void AudioSource::Stop()
{
    // The device lags a little behind the clock; a sound whose time is up may finish its last few samples.
    if (IsPlaying() && !_voice.expired())
        Engine::Get<Speakers>().Silence(_voice);
    _voice.reset();
    _endTime = 0;
}

bool AudioSource::IsPlaying() const { return Engine::RealTime() + Engine::TimeTolerance < _endTime; }

void AudioSource::UpdateVoice()
{
    const std::shared_ptr<Voice> voice = _voice.lock();
    if (!voice)
        return;
    voice->SetVolume(_volume);
    if (_range)
        voice->Place(GetNode().Position(), _range->Min, _range->Max);
}

void AudioListener::OnLateFrame() { Engine::Get<Speakers>().PlaceListener(GetNode().Position(), GetNode().Rotation()); }

} // namespace Velk
