/*
 * Wraps a libsndfile handle: Open refuses what cannot be played, Read moves on through the file
 * and Rewind returns to its start. Copies of a reader share the handle, and with it the position.
 */
#include "engine/audio/SoundReader.h"

#include <sndfile.h>

namespace Velk {

Result<SoundReader> SoundReader::Open(const Path& file)
{
    constexpr int HighestSampleRate = 192000;
    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    if (!opened)
        return Fail("{}: {}", file.string(), sf_strerror(nullptr));

    SoundReader reader;
    // Owned from here on, so the refusals below close the file too.
    reader._file.reset(opened, sf_close);
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX)
        return Fail("{}: the sound is empty or cut short", file.string());
    if (info.channels > 2 || info.samplerate > HighestSampleRate)
        return Fail("{}: only mono and stereo sounds of up to {} Hz can be played", file.string(), HighestSampleRate);
    reader._channels = info.channels;
    reader._sampleRate = info.samplerate;
    reader._frames = info.frames;
    return reader;
}

std::vector<std::int16_t> SoundReader::Read(double seconds)
{
    // Counted in frames of one sample per channel: 0.5 s of stereo at 44100 Hz is 22050 frames, or
    // 44100 samples.
    const auto wanted = static_cast<sf_count_t>(std::ceil(seconds * _sampleRate));
    std::vector<std::int16_t> samples(wanted * _channels);
    samples.resize(sf_readf_short(_file.get(), samples.data(), wanted) * _channels);
    return samples;
}

void SoundReader::Rewind() { sf_seek(_file.get(), 0, SEEK_SET); }

} // namespace Velk
