#include "engine/video/VideoPlayer.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/video/VideoStream.h"

namespace Velk {

VELK_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() : _texture(std::make_shared<Texture>(1, 1)) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(VideoSource source)
{
    Stop();
    const bool isAtHand = std::holds_alternative<VideoBytes>(source);
    _stream = std::make_unique<VideoStream>(std::move(source), _loops);
    // With no network to wait for, the video is prepared in the very next frame, which keeps runs repeatable.
    if (isAtHand)
        _stream->WaitForFirstFrame();
}

void VideoPlayer::Stop()
{
    _stream.reset();
    _seconds = 0;
    _isPrepared = _isPlaying = false;
}

void VideoPlayer::Configure(Fields& fields) { fields.Read("loop", _loops); }

void VideoPlayer::OnFrame()
{
    if (!_stream)
        return;
    // While the network is behind, the video waits rather than skips.
    if (IsPlaying() && _stream->HasFrames())
        _seconds += Engine::RealDeltaTime();

    if (std::optional<VideoFrame> frame = _stream->TakeFrame(_seconds)) {
        _texture->Replace(std::move(frame->Picture));
        if (!std::exchange(_isPrepared, true))
            Prepared.Raise();
    } else if (const std::optional<Status> outcome = _stream->Outcome()) {
        Stop();
        if (!*outcome) {
            Log::Warning("A video stopped: {}", outcome->Reason());
            Failed.Raise(outcome->Reason());
        }
    }
}

} // namespace Velk
