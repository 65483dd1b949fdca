/*
 * Draws a recording's first channel column by column, with the waveform on top and the spectrogram
 * below. Each column shows the extremes of its stretch of samples, then one measured frequency per
 * row, which HeatOf turns into a colour.
 */
#include "bake/sound/Recording.h"

#include "base/Math.h"

#include <complex>
#include <numbers>

namespace Velk::Bake {

namespace {

constexpr int WaveformHeight = 48;
constexpr int RowsPerOctave = 18;
constexpr int SpectrumHeight = 8 * RowsPerOctave;
constexpr float LowestHertz = 50;
constexpr float DecibelsShown = 54;

// The strength of one frequency around a moment. Low ones are given longer to show themselves.
float StrengthAt(const Samples& samples, std::size_t middle, float hertz)
{
    // Twelve periods to each side, within limits: 440 Hz gets 1202 samples, while 50 Hz is held to
    // 1536.
    const int reach = std::clamp(static_cast<int>(12 * SampleRate / hertz), 128, 1536);
    const std::complex<float> turn = std::polar(1.0f, 2 * std::numbers::pi_v<float> * hertz / SampleRate);
    std::complex<float> sum;
    for (int offset = -reach; offset < reach; ++offset) {
        const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(middle) + offset;
        const float weight = glm::smoothstep(1.0f, 0.0f, std::abs(static_cast<float>(offset)) / reach);
        // Multiplying the running sum by `turn` rotates earlier samples one step further, which
        // saves a sine and cosine per sample. Positions outside the sound count as silence.
        sum = sum * turn + (index >= 0 && index < std::ssize(samples) ? samples[index] * weight : 0);
    }
    // The weights add up to about `reach`, and a sine puts half its amplitude into this sum, so a
    // steady tone returns roughly its amplitude.
    return 2 * std::abs(sum) / static_cast<float>(reach);
}

Image::Pixel HeatOf(float strength)
{
    // Full heat is reached at -10 decibels and none is left at -64.
    const float heat = Clamp01(1 + (20 * std::log10(strength + 1e-9f) + 10) / DecibelsShown);
    const Vec3 color(heat * 1.8f, heat * 2 - 0.9f, 0.15f + heat * (1 - heat) * 1.4f);
    return {glm::clamp(color, 0.0f, 1.0f) * 255.0f, 255};
}

} // namespace

Image Recording::Draw(int width) const
{
    const Samples& samples = Channels.front();
    Image picture(width, WaveformHeight + SpectrumHeight, {20, 22, 46, 255});
    const auto rowOf = [](float sample) { return static_cast<int>((1 - sample) / 2 * (WaveformHeight - 1)); };
    for (int x = 0; x < width; ++x) {
        const std::size_t first = samples.size() * x / width;
        // At least one sample, since minmax needs a non-empty range even when the picture is wider
        // than the sound.
        const auto column = std::span(samples).subspan(first, std::max<std::size_t>(samples.size() / width, 1));
        const auto [lowest, highest] = std::ranges::minmax(column);
        for (int y = rowOf(highest); y <= rowOf(lowest); ++y)
            picture.At(x, y) = {58, 168, 255, 255};
        for (int row = 0; row < SpectrumHeight; ++row) {
            const float hertz = LowestHertz * std::exp2(static_cast<float>(row) / RowsPerOctave);
            picture.At(x, picture.Height() - 1 - row) = HeatOf(StrengthAt(samples, first, hertz));
        }
    }
    return picture;
}

} // namespace Velk::Bake
