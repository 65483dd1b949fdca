#pragma once

#include "base/Files.h"

#include <span>

struct sf_private_tag;

namespace Velk::Drive {

// What the speakers mixed, kept as a 16-bit stereo WAV file. A mix beyond full scale shows as samples held at the
// limit.
class MixRecording {
public:
    explicit MixRecording(const Path& wav);
    // Completes the header; until then the file has no length.
    ~MixRecording();
    MixRecording(const MixRecording&) = delete;
    MixRecording& operator=(const MixRecording&) = delete;

    // Interleaved stereo.
    void Append(std::span<const float> samples);

private:
    sf_private_tag* _file = nullptr;
};

} // namespace Velk::Drive
