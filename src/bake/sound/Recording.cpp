/*
 * Turns a score into finished channels, and those into WAV bytes. Perform mixes the notes, adds
 * reverb, removes the deepest bass and folds a loop's overhang onto its start before it measures
 * loudness, so the gain is chosen from all that will be heard. Peaks are rounded after the gain,
 * and a sound that does not loop is trimmed last. The steps rely on at least one channel and keep
 * all channels equally long.
 */
#include "bake/sound/Recording.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

namespace Velk::Bake {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Peaks above the knee are rounded off towards the ceiling; a sound that would need more of that stays quieter.
constexpr float Knee = 0.65f;
constexpr float Ceiling = 0.92f;
constexpr float HighestPeakBeforeRounding = 1.2f;
// Equal to -60 decibels. It sets both how far an echo falls within the decay time and where a tail
// is cut.
constexpr float Inaudible = 0.001f;
constexpr double ClosingFadeSeconds = 0.02;

// The sum of squares; the double starting value makes the addition run in double precision.
double Energy(const Samples& samples)
{
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

// `low` trails the signal slowly, and subtracting it leaves what changes faster than the given
// frequency.
void CutBelow(float hertz, Samples& samples)
{
    const float pace = 2 * Pi * hertz / SampleRate;
    float low = 0;
    for (float& sample : samples) {
        low += pace * (sample - low);
        sample -= low;
    }
}

std::vector<Samples> MixNotes(const Score& score)
{
    std::vector<Samples> channels(score.Channels);
    // Notes alike in patch, pitch and held time are rendered once and mixed many times. Patches
    // are compared by address, so equal ones in separate objects do not share.
    std::map<std::tuple<const Patch*, float, float>, Samples> rendered;
    for (const Score::Note& note : score.Notes) {
        Samples& samples = rendered[{note.Instrument.get(), note.Hertz, note.Held}];
        if (samples.empty())
            samples = RenderNote(*note.Instrument, note.Hertz, note.Held);

        // Cosine and sine keep the combined power constant across the pan: 0 gives both channels
        // 0.707, and -1 gives everything to the first. A mono score uses angle 0, which is full
        // gain whatever the pan.
        const float angle = score.Channels == 1 ? 0 : (note.Pan + 1) * Pi / 4;
        const std::array gains{note.Gain * std::cos(angle), note.Gain * std::sin(angle)};
        const std::size_t first = ToFrames(note.Start);
        for (int channel = 0; channel < score.Channels; ++channel) {
            Samples& mix = channels[channel];
            mix.resize(std::max(mix.size(), first + samples.size()));
            for (std::size_t index = 0; index < samples.size(); ++index)
                mix[first + index] += gains[channel] * samples[index];
        }
    }
    return channels;
}

// Echoes that dull as they die, smeared into a wash. The offset gives each ear a room of its own.
Samples Reverberation(Samples dry, float decaySeconds, std::size_t offset)
{
    constexpr std::array<std::size_t, 6> EchoDelays{1087, 1231, 1373, 1511, 1669, 1823};
    constexpr std::array<std::size_t, 3> SmearDelays{211, 347, 523};
    constexpr float Brightness = 0.6f;
    constexpr float SmearGain = 0.6f;
    CutBelow(250, dry);

    Samples wet(dry.size());
    // One buffer serves every stage. The echo loops overwrite it with the dry sound first, and the
    // smear loops write each position before reading it back, so it needs no clearing.
    Samples line(dry.size());
    for (const std::size_t base : EchoDelays) {
        const std::size_t delay = base + offset;
        // Chosen so that each echo line fades to Inaudible in the same time despite its own delay:
        // 1087 samples with a decay of one second give 0.001^(1087/44100), about 0.84 a pass.
        const float feedback = std::pow(Inaudible, static_cast<float>(delay) / SampleRate / decaySeconds);
        std::ranges::copy(dry, line.begin());
        float dulled = 0;
        for (std::size_t index = delay; index < dry.size(); ++index) {
            dulled += Brightness * (line[index - delay] - dulled);
            line[index] += feedback * dulled;
            wet[index] += dulled;
        }
    }
    for (const std::size_t delay : SmearDelays) {
        for (std::size_t index = 0; index < wet.size(); ++index) {
            const float delayed = index < delay ? 0 : line[index - delay];
            // An all-pass filter: it spreads echoes in time but leaves the strength of each
            // frequency as it was.
            line[index] = wet[index] + SmearGain * delayed;
            wet[index] = delayed - SmearGain * line[index];
        }
    }
    return wet;
}

// The amount is the room's level beside the sound's own; more of it also means a larger room.
void AddReverb(float amount, std::vector<Samples>& channels)
{
    const float decaySeconds = 0.25f + 4.5f * amount;
    std::size_t offset = 0;
    for (Samples& channel : channels) {
        // The wet sound is as long as its input, so the silence for the tail must be added first.
        channel.resize(channel.size() + ToFrames(decaySeconds));
        const Samples wet = Reverberation(channel, decaySeconds, offset);
        // Matches the wet energy to the channel's before scaling by the amount; the small constant
        // avoids dividing by zero when the wet sound is silent.
        const auto gain = static_cast<float>(amount * std::sqrt(Energy(channel) / (Energy(wet) + 1e-12)));
        for (std::size_t index = 0; index < channel.size(); ++index)
            channel[index] += gain * wet[index];
        offset += 37;
    }
}

// With a loop of 100 frames, frame 250 is added onto frame 50. A sound shorter than the loop is
// padded with silence.
void WrapAround(std::size_t frames, Samples& samples)
{
    for (std::size_t index = frames; index < samples.size(); ++index)
        samples[index % frames] += samples[index];
    samples.resize(frames);
}

void TrimTail(std::vector<Samples>& channels)
{
    std::size_t frames = channels.front().size();
    // `frames` is captured by reference, so each check looks at the current last frame. The loop
    // stops at one frame, which keeps frames - 1 valid.
    const auto isHeard = [&frames](const Samples& channel) { return std::abs(channel[frames - 1]) > Inaudible; };
    while (frames > 1 && std::ranges::none_of(channels, isHeard))
        --frames;
    const std::size_t fade = std::min(frames, ToFrames(ClosingFadeSeconds));
    for (Samples& channel : channels) {
        channel.resize(frames);
        // Counts back from the end, so the last frame becomes exactly zero.
        for (std::size_t index = 0; index < fade; ++index)
            channel[frames - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
}

// The curve leaves the knee at a slope of 1, so there is no corner, and stays within the ceiling.
// A peak of 1.2 has an excess of 0.55 and becomes 0.65 + 0.27 * tanh(0.55 / 0.27), about 0.91.
float RoundPeak(float sample)
{
    const float excess = std::abs(sample) - Knee;
    constexpr float Room = Ceiling - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + Room * std::tanh(excess / Room), sample);
}

template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value)
{
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte)
        bytes += static_cast<char>(value >> (8 * byte));
}

} // namespace

Recording Recording::Perform(const Score& score)
{
    Recording recording{MixNotes(score)};
    if (score.Reverb > 0)
        AddReverb(score.Reverb, recording.Channels);
    for (Samples& channel : recording.Channels) {
        // The filter starts from rest, so running it after the wrap would make the loop's start
        // differ from its end.
        CutBelow(25, channel);
        if (score.LoopSeconds)
            WrapAround(ToFrames(*score.LoopSeconds), channel);
    }

    // Decibels become an amplitude factor: a sound measured at -22 with a level of 0 needs 6
    // decibels, a gain of about 2.
    const float wanted = std::pow(10.0f, (StandardLoudness + score.Level - recording.Loudness()) / 20);
    const float gain = std::min(wanted, HighestPeakBeforeRounding / recording.Peak());
    for (Samples& channel : recording.Channels) {
        for (float& sample : channel)
            sample = RoundPeak(sample * gain);
    }
    // Trimming or fading a loop would change its length and break its seam.
    if (!score.LoopSeconds)
        TrimTail(recording.Channels);
    return recording;
}

float Recording::Peak() const
{
    float peak = 0;
    for (const Samples& channel : Channels) {
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Recording::Loudness() const
{
    const std::size_t window = ToFrames(Frames() > ToFrames(10) ? 2 : 0.1);
    Samples power(Frames());
    // Copied on purpose, as CutBelow changes what it is given.
    for (Samples channel : Channels) {
        CutBelow(120, channel);
        for (std::size_t index = 0; index < channel.size(); ++index)
            power[index] += channel[index] * channel[index];
    }
    double sum = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < power.size(); ++index) {
        // A running sum over the last `window` frames: each step adds the newest and drops the one
        // that has just left.
        sum += power[index] - (index < window ? 0 : power[index - window]);
        loudest = std::max(loudest, sum);
    }
    // Always divides by the full window, so a sound shorter than that counts as if followed by
    // silence.
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window * Channels.size())));
}

std::string Recording::EncodeWav() const
{
    const auto frameBytes = static_cast<std::uint16_t>(2 * Channels.size());
    const auto dataBytes = static_cast<std::uint32_t>(Frames() * frameBytes);
    std::string bytes = "RIFF";
    // The size leaves out the first eight bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    AppendLittleEndian<std::uint32_t>(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian<std::uint32_t>(bytes, 16);
    // Format 1 is plain PCM.
    AppendLittleEndian<std::uint16_t>(bytes, 1);
    AppendLittleEndian<std::uint16_t>(bytes, Channels.size());
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate * frameBytes);
    AppendLittleEndian<std::uint16_t>(bytes, frameBytes);
    AppendLittleEndian<std::uint16_t>(bytes, 16);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes);
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
        // Samples are interleaved by frame. Perform keeps them within 0.92, so the product fits 16
        // bits.
        for (const Samples& channel : Channels)
            AppendLittleEndian(bytes, static_cast<std::int16_t>(channel[frame] * 32767));
    }
    return bytes;
}

} // namespace Velk::Bake
