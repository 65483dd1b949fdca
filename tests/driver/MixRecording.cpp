#include "driver/MixRecording.h"

#include "engine/audio/Speakers.h"

namespace Velk::Drive {
namespace {

constexpr std::uint16_t Channels = 2;
constexpr std::uint16_t SampleBytes = sizeof(std::int16_t);
constexpr std::uint16_t IntegerFormat = 1;

template <typename... Values>
void Put(std::ofstream& file, Values... values)
{
    (file.write(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
}

} // namespace

MixRecording::MixRecording(const Path& wav) : _file(wav, std::ios::binary)
{
    if (!_file)
        Fatal("{} cannot be written", wav.string());
    WriteHeader();
}

MixRecording::~MixRecording()
{
    _file.seekp(0);
    WriteHeader();
}

void MixRecording::Append(std::span<const float> samples)
{
    constexpr float FullScale = 32767;
    std::vector<std::int16_t> whole(samples.size());
    std::ranges::transform(samples, whole.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FullScale));
    });
    _file.write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size() * SampleBytes));
    _dataBytes += static_cast<std::uint32_t>(whole.size() * SampleBytes);
}

void MixRecording::WriteHeader()
{
    constexpr std::uint32_t Rate = Speakers::MemorySampleRate;
    _file << "RIFF";
    Put(_file, 36 + _dataBytes);
    _file << "WAVEfmt ";
    Put(_file, std::uint32_t{16}, IntegerFormat, Channels, Rate, Rate * Channels * SampleBytes,
        static_cast<std::uint16_t>(Channels * SampleBytes), static_cast<std::uint16_t>(8 * SampleBytes));
    _file << "data";
    Put(_file, _dataBytes);
}

} // namespace Velk::Drive
