/*
 * Drives OpenAL sources and buffers. A voice plays either one whole buffer, which it may share, or
 * a ring of its own that is refilled from a file. Loading or streaming only prepares the sound;
 * the first Update starts it, and later ones must come before the ring runs out. Everything here
 * needs a current context, the destructors included.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <glm/gtc/type_ptr.hpp>

namespace Velk {

namespace {

// Together they outlast the longest frame, that of loading a scene.
constexpr std::size_t StreamBufferCount = 6;
// Six of these make 3 seconds.
constexpr double StreamBufferSeconds = 0.5;
// The listener rides on the hero, whose own sounds would otherwise jump from ear to ear.
constexpr float SoundRadius = 3;

} // namespace

SoundBuffer::SoundBuffer() { alGenBuffers(1, &_handle); }

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &_handle); }

bool SoundBuffer::Fill(SoundReader& reader, double seconds)
{
    const std::vector<std::int16_t> samples = reader.Read(seconds);
    if (samples.empty())
        return false;
    alBufferData(_handle, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), reader.SampleRate());
    return true;
}

std::unique_ptr<Voice> Voice::Create()
{
    ALuint handle = 0;
    alGenSources(1, &handle);
    // If no source could be made the handle is still 0, which is never a source.
    return alIsSource(handle) ? std::make_unique<Voice>(handle) : nullptr;
}

Voice::Voice(unsigned handle) : _handle(handle)
{
    // Relative to the listener and without rolloff, so neither the listener's place nor distance
    // changes the sound until Place reverses both.
    alSourcei(_handle, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_handle, AL_ROLLOFF_FACTOR, 0);
}

// The source goes before the ring, which is destroyed with the members: OpenAL does not delete a
// buffer that is still attached to a source.
Voice::~Voice() { alDeleteSources(1, &_handle); }

void Voice::SetVolume(float volume) { alSourcef(_handle, AL_GAIN, Clamp01(volume)); }

void Voice::Place(Vec3 position, float minDistance, float maxDistance)
{
    const float nearest = std::max(minDistance, 0.0f);
    alSourcei(_handle, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcei(_handle, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
    alSourcef(_handle, AL_SOURCE_RADIUS, SoundRadius);
    alSourcef(_handle, AL_ROLLOFF_FACTOR, 1);
    alSourcef(_handle, AL_REFERENCE_DISTANCE, nearest);
    // The linear falloff divides by the gap between the two distances, so it must not be zero: 5
    // and 5 become 5 and 5.01.
    alSourcef(_handle, AL_MAX_DISTANCE, std::max(maxDistance, nearest + 0.01f));
    alSourcefv(_handle, AL_POSITION, glm::value_ptr(ToAudioSpace(position)));
}

void Voice::Load(const SoundBuffer& whole, bool loops)
{
    alSourcei(_handle, AL_BUFFER, static_cast<ALint>(whole.Handle()));
    alSourcei(_handle, AL_LOOPING, loops);
}

void Voice::Stream(SoundReader reader, bool loops)
{
    _stream = std::move(reader);
    // Not passed to the source as in Load: a looping source would repeat its queue and never give
    // a buffer back for refilling.
    _loops = loops;
    _streamBuffers = std::vector<SoundBuffer>(StreamBufferCount);
    for (SoundBuffer& buffer : _streamBuffers)
        QueueNext(buffer);
}

void Voice::Update()
{
    if (_stream) {
        for (int spent = Ask(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint handle = 0;
            alSourceUnqueueBuffers(_handle, 1, &handle);
            // Buffers come back in the order they were queued, so a running count finds the spent
            // one: after 0 to 5, count 6 is buffer 0 again.
            QueueNext(_streamBuffers[_oldestBuffer++ % StreamBufferCount]);
        }
    }
    const int state = Ask(AL_SOURCE_STATE);
    // A stopped stream with buffers queued was only refilled too late and goes on. With none
    // queued the file is finished, and HasEnded stays true.
    const bool ranDry = _stream && state == AL_STOPPED && Ask(AL_BUFFERS_QUEUED) > 0;
    if (state == AL_INITIAL || ranDry)
        alSourcePlay(_handle);
}

bool Voice::HasEnded() const { return Ask(AL_SOURCE_STATE) == AL_STOPPED; }

void Voice::QueueNext(SoundBuffer& buffer)
{
    bool isFilled = buffer.Fill(*_stream, StreamBufferSeconds);
    // An empty read is the end of the file. Rewinding is tried once, so a file that gives nothing
    // even from its start leaves the buffer unqueued instead of looping here forever.
    if (!isFilled && _loops) {
        _stream->Rewind();
        isFilled = buffer.Fill(*_stream, StreamBufferSeconds);
    }
    if (isFilled) {
        const ALuint handle = buffer.Handle();
        alSourceQueueBuffers(_handle, 1, &handle);
    }
}

int Voice::Ask(int property) const
{
    ALint value = 0;
    alGetSourcei(_handle, property, &value);
    return value;
}

} // namespace Velk
