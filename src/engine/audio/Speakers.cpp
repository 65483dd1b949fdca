/*
 * Owns the OpenAL context, the voices now sounding and the short sounds already decoded. Start
 * prepares a voice and hands out only a weak handle; EndFrame sets it going, keeps it supplied and
 * drops it once it has ended. While no context is open, Start, PlaceListener and Capture do no
 * audio work, so callers need not ask whether there is a device.
 */
#include "engine/audio/Speakers.h"

#include "engine/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/gtc/type_ptr.hpp>

namespace Velk {

namespace {

// A clip of exactly this length is still decoded whole.
constexpr double LongestUnstreamedSeconds = 10;
// A float output is otherwise left unlimited, and a close fight sums to more than full scale.
constexpr std::array<ALCint, 2> Limited{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};

} // namespace

class Speakers::Context {
public:
    static Result<std::unique_ptr<Context>> Open(ALCdevice* device, const ALCint* attributes)
    {
        if (!device)
            return Fail("There is no sound device");
        // The device gets its owner before the checks, so either failure below closes it again.
        auto context = std::make_unique<Context>(device, alcCreateContext(device, attributes));
        if (!context->_context || !alcMakeContextCurrent(context->_context))
            return Fail("The sound device cannot be used");
        // With this model a placed voice falls in a straight line from its reference distance to
        // silence at its maximum distance.
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
        return context;
    }

    Context(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    ~Context()
    {
        // The order matters: a context must not be current when it is destroyed, and a device must
        // have no contexts left when it is closed.
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Device() const { return _device; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

Speakers::Speakers() = default;

// Members go in reverse order of declaration: first the voices, then the buffers they play, and
// last the context, which the OpenAL calls of both still need.
Speakers::~Speakers() = default;

Status Speakers::OpenDevice()
{
    constexpr std::array<ALCint, 3> Attributes{Limited[0], Limited[1], 0};
    auto context = Context::Open(alcOpenDevice(nullptr), Attributes.data());
    if (!context)
        return context.Error();
    _context = std::move(*context);
    return {};
}

Status Speakers::OpenMemory()
{
    constexpr std::array<ALCint, 9> Format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           MemorySampleRate,
                                           Limited[0],
                                           Limited[1],
                                           0};
    auto context = Context::Open(alcLoopbackOpenDeviceSOFT(nullptr), Format.data());
    if (!context)
        return context.Error();
    _context = std::move(*context);
    return {};
}

std::vector<float> Speakers::Capture(double seconds)
{
    // Half a second is 22050 frames, or 44100 floats. Without a context they stay zero, which is
    // silence.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * MemorySampleRate));
    std::vector<float> samples(2 * frames);
    if (_context)
        alcRenderSamplesSOFT(_context->Device(), samples.data(), frames);
    return samples;
}

void Speakers::PlaceListener(Vec3 position, Quat rotation)
{
    if (!_context)
        return;
    const std::array orientation{ToAudioSpace(rotation * Axis::Forward), ToAudioSpace(rotation * Axis::Up)};
    alListenerfv(AL_POSITION, glm::value_ptr(ToAudioSpace(position)));
    // OpenAL reads six floats from here, forward and then up, so the two vectors must lie side by
    // side.
    alListenerfv(AL_ORIENTATION, glm::value_ptr(orientation.front()));
}

std::weak_ptr<Voice> Speakers::Start(const AudioClip& clip, bool loops)
{
    std::unique_ptr<Voice> voice = _context ? Voice::Create() : nullptr;
    if (!voice)
        return {};
    if (const Status fed = Feed(*voice, clip, loops); !fed) {
        Log::Error("{}", fed.Reason());
        return {};
    }
    return _voices.emplace_back(std::move(voice));
}

// An expired handle locks to null, which matches no stored voice, so nothing is erased.
void Speakers::Silence(const std::weak_ptr<Voice>& voice) { std::erase(_voices, voice.lock()); }

void Speakers::EndFrame()
{
    // Updating comes before the sweep below: a stream that ran dry looks stopped until Update
    // restarts it, and would otherwise be dropped in the middle.
    for (const std::shared_ptr<Voice>& voice : _voices)
        voice->Update();
    std::erase_if(_voices, [](const std::shared_ptr<Voice>& voice) { return voice->HasEnded(); });
}

Status Speakers::Feed(Voice& voice, const AudioClip& clip, bool loops)
{
    // A short clip is decoded at its first start and found here by its path afterwards. A long one
    // is never stored, so each start opens a reader of its own, with its own position.
    if (!_decoded.contains(clip.File)) {
        Result<SoundReader> reader = SoundReader::Open(clip.File);
        if (!reader)
            return reader.Error();
        if (clip.Seconds > LongestUnstreamedSeconds) {
            voice.Stream(std::move(*reader), loops);
            return {};
        }
        auto buffer = std::make_unique<SoundBuffer>();
        if (!buffer->Fill(*reader, clip.Seconds))
            return Fail("{}: the sound is damaged", clip.File.string());
        _decoded[clip.File] = std::move(buffer);
    }
    // The buffer stays in the map as long as the speakers live, so several voices can play it at
    // once.
    voice.Load(*_decoded[clip.File], loops);
    return {};
}

} // namespace Velk
