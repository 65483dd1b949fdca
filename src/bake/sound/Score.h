#pragma once

#include "bake/sound/Patch.h"

#include <memory>
#include <span>

namespace Velk::Bake {

// One sound as a list of notes, with every pattern and chord written out.
struct Score {
    struct Note {
        std::shared_ptr<const Patch> Instrument;
        double Start = 0;
        float Held = 0;
        float Hertz = ConcertPitch;
        float Gain = 1;
        float Pan = 0;
    };

    std::string Name;
    int Channels = 1;
    // Decibels above the loudness that all sounds are brought to.
    float Level = 0;
    float Reverb = 0;
    // Whatever rings on beyond a loop's end is heard at its start.
    std::optional<double> LoopSeconds;
    std::vector<Note> Notes;
};

// The `sound`s of a script, which may use the `patch`es before them.
std::vector<Score> ReadScores(const Script& script);

} // namespace Velk::Bake
