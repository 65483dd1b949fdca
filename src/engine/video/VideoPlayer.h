#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/video/VideoDecoder.h"

namespace Velk {

class VideoStream;

// Plays an MP4, without its sound, into a texture. Hiding the node stops it.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The first frame is in the texture.
    Event<> Prepared;
    // The player has stopped, and the reason has been logged.
    Event<const std::string&> Failed;

    // Stops what was playing. One of the two events follows in a later frame.
    void Prepare(VideoSource source);
    // Starts as soon as the video is prepared.
    void Play() { _isPlaying = _stream != nullptr; }
    void Stop();

    bool IsPrepared() const { return _isPrepared; }
    bool IsPlaying() const { return _isPlaying && _isPrepared; }
    // The same texture for every video, taking each one's size.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

private:
    void Configure(Fields& fields) override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    std::shared_ptr<Texture> _texture;
    std::unique_ptr<VideoStream> _stream;
    double _seconds = 0;
    bool _loops = false;
    bool _isPrepared = false;
    bool _isPlaying = false;
};

} // namespace Velk
