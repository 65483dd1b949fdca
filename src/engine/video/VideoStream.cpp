/*
 * Decodes a video on a worker thread and hands its frames to the caller through a short queue.
 * Decode fills the queue and sleeps while it is full; TakeFrame removes what is due and wakes it.
 * One mutex guards the queue and the outcome, and one condition variable serves both sides, so a
 * change that either may be waiting for is followed by a notify.
 */
#include "engine/video/VideoStream.h"

namespace Velk {

namespace {

constexpr std::size_t FramesAhead = 6;

}

// The thread is declared last, so it starts once the other members exist and is stopped and joined
// before they are destroyed.
VideoStream::VideoStream(VideoSource source, bool loops)
    : _thread([this, source = std::move(source), loops](const std::stop_token& stop) mutable {
          const Status outcome = Decode(std::move(source), loops, stop);
          const std::scoped_lock lock(_mutex);
          _outcome = outcome;
          _changed.notify_all();
      })
{}

void VideoStream::WaitForFirstFrame()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_frames.empty() || _outcome; });
}

std::optional<VideoFrame> VideoStream::TakeFrame(double seconds)
{
    const std::scoped_lock lock(_mutex);
    std::optional<VideoFrame> latest;
    // With frames at 0, 0.04 and 0.08 and a time of 0.05, the first two leave the queue and the
    // one at 0.04 is returned.
    for (; !_frames.empty() && _frames.front().Seconds <= seconds; _frames.pop_front())
        latest = std::move(_frames.front());
    if (latest)
        _changed.notify_all();
    return latest;
}

bool VideoStream::HasFrames() const
{
    const std::scoped_lock lock(_mutex);
    return !_frames.empty();
}

std::optional<Status> VideoStream::Outcome() const
{
    const std::scoped_lock lock(_mutex);
    return _frames.empty() ? _outcome : std::nullopt;
}

Status VideoStream::Decode(VideoSource source, bool loops, const std::stop_token& stop)
{
    const auto opened = VideoDecoder::Open(std::move(source), stop);
    if (!opened)
        return opened.Error();
    VideoDecoder& decoder = **opened;

    double lapStart = 0;
    double end = 0;
    std::optional<double> firstStamp;
    while (!stop.stop_requested()) {
        auto decoded = decoder.NextFrame();
        if (!decoded)
            return decoded.Error();
        std::optional<VideoFrame>& frame = *decoded;
        if (!frame) {
            if (!firstStamp)
                return Fail("the video has no frames");
            if (!loops)
                break;
            if (const Status rewound = decoder.Rewind(); !rewound)
                return rewound;
            lapStart = end;
            firstStamp.reset();
            continue;
        }

        firstStamp = firstStamp.value_or(frame->Seconds);
        // If the first stamp is 0.5 and the first lap ended at 2.0, a frame stamped 0.6 in the
        // second lap is due at 2.1.
        frame->Seconds = lapStart + (frame->Seconds - *firstStamp);
        end = frame->Seconds + decoder.FrameSeconds();
        std::unique_lock lock(_mutex);
        // A stop request also ends this wait, so a full queue cannot hold up the join.
        _changed.wait(lock, stop, [this] { return _frames.size() < FramesAhead; });
        _frames.push_back(std::move(*frame));
        _changed.notify_all();
    }
    return {};
}

} // namespace Velk
