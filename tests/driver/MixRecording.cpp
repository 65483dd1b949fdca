#include "driver/MixRecording.h"

#include "engine/audio/Speakers.h"

#include <sndfile.h>

namespace Velk::Drive {

MixRecording::MixRecording(const Path& wav)
{
    SF_INFO format{.samplerate = Speakers::MemorySampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    _file = sf_open(wav.c_str(), SFM_WRITE, &format);
    if (!_file)
        Fatal("{} cannot be written: {}", wav.string(), sf_strerror(nullptr));
    sf_command(_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

MixRecording::~MixRecording() { sf_close(_file); }

void MixRecording::Append(std::span<const float> samples)
{
    sf_writef_float(_file, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
}

} // namespace Velk::Drive
