/*
 * Renders a patch, a list of oscillator layers, into a single channel of samples. Layer::Read
 * builds a layer from a statement, and RenderNote later gives each layer its own LayerRenderer and
 * adds the results together at their delays. A renderer sums its voices into one buffer and then
 * filters, shapes, distorts and scales that buffer in place, so the order of the steps is part of
 * the sound.
 */
#include "bake/sound/Patch.h"

#include "base/Random.h"
#include "base/Strings.h"

#include <algorithm>
#include <numbers>

namespace Velk::Bake {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float FrameSeconds = 1.0f / SampleRate;
// Sweeps and envelopes are worked out once for so many samples.
constexpr std::size_t BlockFrames = 16;
// After five time constants less than a hundredth of a decay is left.
constexpr float DecaysUntilSilent = 5;

// Splits the text at '>' and divides each point by the unit: "880>440" with a unit of 440 becomes
// {2, 1}. A missing key gives an empty sweep.
Layer::Sweep ReadSweep(const Statement& statement, std::string_view key, float unit = 1)
{
    Layer::Sweep sweep;
    if (const auto text = statement.Text(key)) {
        for (const std::string_view point : Split(*text, '>'))
            sweep.push_back(statement.EvaluateNumber(point) / unit);
    }
    // ValueAt divides by a point and raises the ratio to a fractional power, which zero or
    // negative points would spoil.
    if (std::ranges::any_of(sweep, [](float point) { return point <= 0; }))
        statement.Fail(fmt::format("\"{}\" must stay above zero", key));
    return sweep;
}

// Reads hertz, then depth. The fallback's zero depth makes the wobble multiply by one.
Layer::Wobble ReadWobble(const Statement& statement, std::string_view key)
{
    const std::vector<float> numbers = statement.Evaluate(statement.Text(key).value_or("0,0"), 2, 2);
    return {numbers[0], numbers[1]};
}

std::optional<float> ReadOptional(const Statement& statement, std::string_view key)
{
    return statement.Text(key) ? std::optional(statement.Number(key, 0)) : std::nullopt;
}

// Moves between neighbouring points by a power of their ratio: {100, 400} at progress 0.5 gives
// 100 * 4^0.5 = 200. An empty sweep gives `unused`, and progress past 1 stays at the last point.
float ValueAt(const Layer::Sweep& sweep, float progress, float unused = 1)
{
    if (sweep.size() < 2)
        return sweep.empty() ? unused : sweep.front();
    const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    // At progress 1 the place is the last point itself. Holding the index one back keeps index + 1
    // in range, and the power of 1 still yields the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(place), sweep.size() - 2);
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

float Fraction(float value) { return value - std::floor(value); }

// Rounds off a wave's jump, which would otherwise fold back as a whine.
float JumpCorrection(float phase, float step)
{
    // Phase and step are in cycles. The correction is a parabola within one step on either side of
    // the wrap: it is -1 at phase 0 and nears 1 just before phase 1, so Saw passes through 0 from
    // both sides instead of leaping from 1 to -1.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }

float Oscillate(eWave wave, float phase, float step, Random& random)
{
    switch (wave) {
    case eWave::Sine: return std::sin(2 * Pi * phase);
    case eWave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case eWave::Saw: return Saw(phase, step);
    // Two saws half a cycle apart differ by a constant in each half: at phase 0.25 this is -0.5 -
    // 0.5 = -1, and at 0.75 it is 1. Both jumps get their correction from Saw.
    case eWave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
    case eWave::Noise: break;
    }
    return random.Range(-1.0f, 1.0f);
}

void Normalize(Samples& samples, float peak)
{
    // The tiny floor keeps a silent buffer from dividing by zero.
    float highest = 1e-9f;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    for (float& sample : samples)
        sample *= peak / highest;
}

class LayerRenderer {
public:
    LayerRenderer(const Layer& layer, float hertz, float heldSeconds) : _layer(layer), _hertz(hertz)
    {
        // A layer that decays to nothing sets its own duration: an attack of 0.002 and a decay of
        // 0.2 hold it for 0.002 + 5 * 0.2 = 1.002 seconds, whatever heldSeconds says. Otherwise
        // `len` takes precedence over heldSeconds.
        const bool ringsOut = layer.Decay > 0 && layer.Sustain == 0 && !layer.Length;
        _held = ringsOut ? layer.Attack + DecaysUntilSilent * layer.Decay : layer.Length.value_or(heldSeconds);
        _sweepSeconds = layer.SweepSeconds.value_or(ringsOut ? layer.Attack + 3 * layer.Decay : _held);
        // The release comes after the held time, so the buffer needs room for both.
        _samples.resize(ToFrames(_held + layer.Release));
    }

    Samples Render()
    {
        for (int voice = 0; voice < _layer.Voices; ++voice)
            AddVoice(voice);
        Filter(_layer.LowPass, &FilterOutput::Low);
        Filter(_layer.HighPass, &FilterOutput::High);
        Filter(_layer.BandPass, &FilterOutput::Band);
        // The envelope precedes the drive, so louder moments are distorted more than the fading
        // tail.
        ApplyEnvelope();
        if (_layer.Drive > 0) {
            // Scaling the peak to the drive first makes the amount of distortion independent of
            // what the filters removed. The last Normalize then sets the final level.
            Normalize(_samples, _layer.Drive);
            for (float& sample : _samples)
                sample = std::tanh(sample);
        }
        Normalize(_samples, _layer.Gain);
        // The buffer is moved out, so a renderer is good for one call.
        return std::move(_samples);
    }

private:
    struct FilterOutput {
        float Low, Band, High;
    };

    // Calls `work(block, seconds)` with each block and the time at which it begins.
    void ForEachBlock(const auto& work)
    {
        for (std::size_t first = 0; first < _samples.size(); first += BlockFrames) {
            const std::size_t count = std::min(BlockFrames, _samples.size() - first);
            work(std::span(_samples).subspan(first, count), static_cast<float>(first) * FrameSeconds);
        }
    }

    void AddVoice(int voice)
    {
        // Spreads the voices evenly around the pitch: three voices with a detune of 0.01 get 0.99,
        // 1 and 1.01, and a single voice gets exactly 1.
        const float detune =
            1 + _layer.Detune * (static_cast<float>(voice) - static_cast<float>(_layer.Voices - 1) / 2);
        // Adding the voice number gives each voice its own seed, so their noise and starting
        // phases are drawn separately.
        Random random(static_cast<std::uint64_t>(_samples.size() + voice) + ToFrames(_layer.Gain));
        float phase = voice == 0 ? 0 : random.Value();
        float modulatorPhase = 0;
        ForEachBlock([&](std::span<float> block, float seconds) {
            const float progress = seconds / _sweepSeconds;
            const float vibrato = 1 + _layer.Vibrato.Depth * std::sin(2 * Pi * _layer.Vibrato.Hertz * seconds);
            const float step = _hertz * detune * vibrato * ValueAt(_layer.Ratio, progress) * FrameSeconds;
            // The sweep is in radians while phases count cycles, hence the division.
            const float depth = ValueAt(_layer.ModulatorDepth, progress, 0) / (2 * Pi);
            // The step is in cycles per sample, and from half a cycle up, 22050 Hz, a pitch would
            // fold back. The voice is silent for such a block and its phase stands still.
            if (step >= 0.5f)
                return;
            for (float& sample : block) {
                const float bent = depth > 0 ? Fraction(phase + depth * std::sin(2 * Pi * modulatorPhase)) : phase;
                sample += Oscillate(_layer.Wave, bent, step, random);
                phase = Fraction(phase + step);
                modulatorPhase = Fraction(modulatorPhase + step * _layer.ModulatorRatio);
            }
        });
    }

    // A state-variable filter, which stays stable however fast its cutoff moves.
    void Filter(const Layer::Sweep& cutoff, float FilterOutput::* output)
    {
        if (cutoff.empty())
            return;
        const float damping = 1 / _layer.Resonance;
        float bandState = 0;
        float lowState = 0;
        // Both states carry over from block to block, while the coefficients change only at block
        // starts.
        ForEachBlock([&](std::span<float> block, float seconds) {
            // The tangent runs to infinity at half the sample rate; the limit of 0.49 stays short
            // of that.
            const float gain = std::tan(Pi * std::min(ValueAt(cutoff, seconds / _sweepSeconds) * FrameSeconds, 0.49f));
            const float scale = 1 / (1 + gain * (gain + damping));
            for (float& sample : block) {
                const float high = (sample - (damping + gain) * bandState - lowState) * scale;
                const float band = gain * high + bandState;
                const float low = gain * band + lowState;
                // Trapezoidal integration: the new state is the old one plus twice the input,
                // which equals twice the output less the old state.
                bandState = 2 * band - bandState;
                lowState = 2 * low - lowState;
                sample = FilterOutput{low, band, high}.*output;
            }
        });
    }

    // Attack and release are quarter sines, so that a loop's end and start overlap at even power.
    float EnvelopeAt(float seconds) const
    {
        // The divisions by attack and release need both above zero, which Layer::Read ensures with
        // its shortest ramp.
        float level = std::sin(Pi / 2 * std::min(seconds / _layer.Attack, 1.0f));
        // Falls from 1 towards the sustain level: with a sustain of 0, one decay after the attack
        // leaves e^-1, about 0.37.
        if (_layer.Decay > 0 && seconds > _layer.Attack)
            level *= std::lerp(_layer.Sustain, 1.0f, std::exp((_layer.Attack - seconds) / _layer.Decay));
        if (seconds > _held)
            level *= std::cos(Pi / 2 * std::min((seconds - _held) / _layer.Release, 1.0f));
        // The tremolo begins at full level and dips to 1 - Depth halfway through its cycle.
        return level * (1 - _layer.Tremolo.Depth * (1 - std::cos(2 * Pi * _layer.Tremolo.Hertz * seconds)) / 2);
    }

    void ApplyEnvelope()
    {
        float level = 0;
        ForEachBlock([&](std::span<float> block, float seconds) {
            // Each ramp starts from the level already reached and aims at the envelope at the
            // block's end, so levels join without steps that would click.
            const float slope = (EnvelopeAt(seconds + BlockFrames * FrameSeconds) - level) / BlockFrames;
            for (float& sample : block) {
                sample *= level;
                level += slope;
            }
        });
    }

    const Layer& _layer;
    float _hertz;
    float _held;
    float _sweepSeconds;
    Samples _samples;
};

} // namespace

std::optional<Layer> Layer::Read(const Statement& statement)
{
    constexpr float ShortestRamp = 0.001f;
    const std::optional<eWave> wave = EnumFromName<eWave>(statement.Word, eLetterCase::Ignore);
    if (!wave)
        return std::nullopt;
    // This must follow the wave check: ScoreReader tries every child of a sound here first, and a
    // `play` line has to come back as nothing rather than fail over its attributes.
    AllowOnly(statement, {"hz",      "ratio",    "voices",   "detune", "fm",    "depth", "vibrato", "tremolo",
                          "lowpass", "highpass", "bandpass", "q",      "drive", "at",    "attack",  "decay",
                          "sustain", "release",  "len",      "sweep",  "gain",  "pan"});
    // An absolute `hz` is stored as a ratio to ConcertPitch and takes precedence over `ratio`. So
    // hz=220 becomes 0.5, which sounds at 220 Hz when the note is played at 440.
    return Layer{
        .Wave = *wave,
        .Ratio = statement.Text("hz") ? ReadSweep(statement, "hz", ConcertPitch) : ReadSweep(statement, "ratio"),
        .Voices = static_cast<int>(statement.Number("voices", 1)),
        .Detune = statement.Number("detune", 0),
        .ModulatorRatio = statement.Number("fm", 0),
        .ModulatorDepth = ReadSweep(statement, "depth"),
        .Vibrato = ReadWobble(statement, "vibrato"),
        .Tremolo = ReadWobble(statement, "tremolo"),
        .LowPass = ReadSweep(statement, "lowpass"),
        .HighPass = ReadSweep(statement, "highpass"),
        .BandPass = ReadSweep(statement, "bandpass"),
        .Resonance = statement.Number("q", 0.8f),
        .Drive = statement.Number("drive", 0),
        .Delay = statement.Number("at", 0),
        .Attack = std::max(statement.Number("attack", 0.002f), ShortestRamp),
        .Decay = statement.Number("decay", 0),
        .Sustain = statement.Number("sustain", 0),
        .Release = std::max(statement.Number("release", 0.02f), ShortestRamp),
        .Length = ReadOptional(statement, "len"),
        .SweepSeconds = ReadOptional(statement, "sweep"),
        .Gain = statement.Number("gain", 1),
        .Pan = statement.Number("pan", 0),
    };
}

Samples RenderNote(const Patch& patch, float hertz, float heldSeconds)
{
    Samples note;
    for (const Layer& layer : patch) {
        const Samples samples = LayerRenderer(layer, hertz, heldSeconds).Render();
        const std::size_t first = ToFrames(layer.Delay);
        // Growing fills with zeros, so layers can be added in whatever order their delays fall.
        note.resize(std::max(note.size(), first + samples.size()));
        for (std::size_t index = 0; index < samples.size(); ++index)
            note[first + index] += samples[index];
    }
    return note;
}

void AllowOnly(const Statement& statement, std::initializer_list<std::string_view> attributes)
{
    for (const auto& [key, value] : statement.Attributes) {
        if (std::ranges::find(attributes, key) == attributes.end())
            statement.Fail(fmt::format("\"{}\" has no attribute \"{}\"", statement.Word, key));
    }
}

} // namespace Velk::Bake
