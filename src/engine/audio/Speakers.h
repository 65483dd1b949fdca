#pragma once

#include "base/Math.h"
#include "engine/audio/AudioClip.h"

namespace Velk {

class SoundBuffer;
class Voice;

// The sound device. Until one is opened the game is silent, and its sounds still begin and end on time.
class Speakers final : public System {
public:
    static constexpr int MemorySampleRate = 44100;

    Speakers();
    ~Speakers() override;

    Status OpenDevice();
    // Mixes into memory, as far as Capture asks.
    Status OpenMemory();
    // Interleaved stereo.
    std::vector<float> Capture(double seconds);

    void PlaceListener(Vec3 position, Quat rotation);

    // The voice is heard from the end of this frame. There is none without a device.
    std::weak_ptr<Voice> Start(const AudioClip& clip, bool loops);
    void Silence(const std::weak_ptr<Voice>& voice);

    eSystemOrder Order() const override { return eSystemOrder::Audio; }
    void EndFrame() override;

private:
    class Context;

    Status Feed(Voice& voice, const AudioClip& clip, bool loops);

    std::unique_ptr<Context> _context;
    std::map<Path, std::unique_ptr<SoundBuffer>> _decoded;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace Velk
