#pragma once

#include "engine/scene/Resources.h"

#include <array>

namespace Velk {

// A WAV or Ogg file. Loading reads only its header; the samples are decoded when it is first heard.
struct AudioClip {
    static constexpr std::array Extensions{".ogg", ".wav"};
    static Result<std::shared_ptr<AudioClip>> Load(const ResourceFile& file);

    Path File;
    double Seconds = 0;
};

} // namespace Velk
