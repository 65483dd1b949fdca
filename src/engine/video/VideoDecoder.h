#pragma once

#include "base/Files.h"
#include "base/Result.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <stop_token>
#include <variant>

namespace Velk {

struct VideoAddress {
    std::string Url;
    // The certificate authorities to trust in place of the system's, when given.
    Path Authorities;
};

struct VideoBytes {
    std::string Contents;
};

using VideoSource = std::variant<VideoAddress, VideoBytes>;

struct VideoFrame {
    Bitmap Picture;
    double Seconds = 0;
};

// Reads the pictures of an MP4 one after another. Its calls wait for the network, unless a stop is requested.
class VideoDecoder {
public:
    // Addresses come from a server, so only http and https are followed, and only MP4 is read.
    static Result<std::unique_ptr<VideoDecoder>> Open(VideoSource source, std::stop_token stop = {});

    virtual ~VideoDecoder() = default;

    // Nothing after the last frame.
    virtual Result<std::optional<VideoFrame>> NextFrame() = 0;
    virtual Status Rewind() = 0;
    virtual double FrameSeconds() const = 0;
};

} // namespace Velk
