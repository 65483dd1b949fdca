#pragma once

#include "engine/video/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Velk {

// Decodes a video a few frames ahead on a thread of its own, so that a slow network never holds up the game.
class VideoStream {
public:
    // The times of a looping video's frames count on through its laps.
    VideoStream(VideoSource source, bool loops);

    void WaitForFirstFrame();
    // Removes the frames that are due and gives the latest of them.
    std::optional<VideoFrame> TakeFrame(double seconds);
    bool HasFrames() const;
    // How it ended, once it has and every frame is taken.
    std::optional<Status> Outcome() const;

private:
    Status Decode(VideoSource source, bool loops, const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<VideoFrame> _frames;
    std::optional<Status> _outcome;
    std::jthread _thread;
};

} // namespace Velk
