#pragma once

#include "base/Math.h"
#include "engine/audio/SoundReader.h"

namespace Velk {

// Samples in the sound device's memory.
class SoundBuffer {
public:
    SoundBuffer();
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Takes the next stretch of a file. False at its end.
    bool Fill(SoundReader& reader, double seconds);
    unsigned Handle() const { return _handle; }

private:
    unsigned _handle = 0;
};

// One sound that the device is playing. It falls silent when it is destroyed.
class Voice {
public:
    // Null when the device has no voice to spare.
    static std::unique_ptr<Voice> Create();
    explicit Voice(unsigned handle);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float volume);
    // Until this is called the sound is heard alike from everywhere.
    void Place(Vec3 position, float minDistance, float maxDistance);

    void Load(const SoundBuffer& whole, bool loops);
    void Stream(SoundReader reader, bool loops);
    // Starts the sound, and from then on keeps a stream supplied.
    void Update();
    bool HasEnded() const;

private:
    void QueueNext(SoundBuffer& buffer);
    int Ask(int property) const;

    unsigned _handle;
    std::optional<SoundReader> _stream;
    std::vector<SoundBuffer> _streamBuffers;
    std::size_t _oldestBuffer = 0;
    bool _loops = false;
};

// OpenAL's world is right-handed.
inline Vec3 ToAudioSpace(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

} // namespace Velk
