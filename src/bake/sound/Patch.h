#pragma once

#include "bake/script/Statement.h"
#include "base/Enum.h"

#include <initializer_list>

namespace Velk::Bake {

constexpr int SampleRate = 44100;
constexpr float ConcertPitch = 440;

using Samples = std::vector<float>;

inline std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

VELK_ENUM(eWave, Sine, Triangle, Saw, Square, Noise);

// One oscillator with its filters and envelope. art/README.md explains the fields.
struct Layer {
    // Glides through its points at an even pace, by equal ratios. Empty when it is not used.
    using Sweep = std::vector<float>;

    struct Wobble {
        float Hertz = 0;
        float Depth = 0;
    };

    // Nothing for a statement that does not begin with a wave.
    static std::optional<Layer> Read(const Statement& statement);

    eWave Wave = eWave::Sine;
    Sweep Ratio;
    int Voices = 1;
    float Detune = 0;
    float ModulatorRatio = 0;
    Sweep ModulatorDepth;
    Wobble Vibrato;
    Wobble Tremolo;
    Sweep LowPass;
    Sweep HighPass;
    Sweep BandPass;
    float Resonance = 0;
    float Drive = 0;

    float Delay = 0;
    float Attack = 0;
    float Decay = 0;
    float Sustain = 0;
    float Release = 0;
    std::optional<float> Length;
    std::optional<float> SweepSeconds;
    float Gain = 1;
    float Pan = 0;
};

using Patch = std::vector<Layer>;

// Each layer peaks at its gain, however much its filters took away.
Samples RenderNote(const Patch& patch, float hertz, float heldSeconds);

// Catches a misspelt attribute.
void AllowOnly(const Statement& statement, std::initializer_list<std::string_view> attributes);

} // namespace Velk::Bake
