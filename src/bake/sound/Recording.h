#pragma once

#include "bake/Image.h"
#include "bake/sound/Score.h"

namespace Velk::Bake {

// A finished sound.
struct Recording {
    static constexpr float StandardLoudness = -16;

    // Plays the score, adds its room, and brings it to its loudness without clipping.
    static Recording Perform(const Score& score);

    std::size_t Frames() const { return Channels.front().size(); }
    float Peak() const;
    // The power of the loudest stretch in decibels, with deep bass counting for less, as it does on a phone. Short
    // sounds are judged by a tenth of a second and long ones by two seconds.
    float Loudness() const;

    std::string EncodeWav() const;
    // The waveform above its spectrogram, which spans 50 Hz to 12.8 kHz.
    Image Draw(int width) const;

    std::vector<Samples> Channels;
};

} // namespace Velk::Bake
