#pragma once

#include "base/Files.h"

#include <cstdint>
#include <memory>

struct sf_private_tag;

namespace Velk {

// Decodes a mono or stereo sound file piece by piece.
class SoundReader {
public:
    static Result<SoundReader> Open(const Path& file);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }

    // Interleaved samples; fewer than asked for at the end of the file.
    std::vector<std::int16_t> Read(double seconds);
    void Rewind();

private:
    SoundReader() = default;

    std::shared_ptr<sf_private_tag> _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frames = 0;
};

} // namespace Velk
