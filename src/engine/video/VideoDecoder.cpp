/*
 * Decodes an MP4, read from a web address or from bytes in memory, into RGBA bitmaps with their
 * time in seconds. Open runs OpenContainer and then OpenCodec, and hands out the decoder only when
 * both succeed, so NextFrame, Rewind and FrameSeconds can rely on the stream and codec. NextFrame
 * takes frames from the codec, feeds it packets while it asks for more, and converts the result.
 * The library calls back into the decoder to read, to seek and to ask whether to stop.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace Velk {

namespace {

constexpr int ReadBufferSize = 16 * 1024;
constexpr std::int64_t MaxPixels = 4096 * 2304;
// 15 seconds, kept as text because the library takes its options as strings.
constexpr const char* NetworkTimeoutMicroseconds = "15000000";

// FFmpeg's freeing functions take the address of a pointer so that they can null it. Here they get
// the address of the deleter's own copy.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(&object); })>;

// Freeing the context does not free its buffer. The library may have replaced the one it was
// given, so the context is asked for the current one.
void FreeReader(AVIOContext** reader)
{
    av_freep(static_cast<void*>(&(*reader)->buffer));
    avio_context_free(reader);
}

Failure Explain(std::string_view what, int code)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return Fail("{}: {}", what, text.data());
}

class Mp4Decoder final : public VideoDecoder {
public:
    Mp4Decoder(VideoSource source, std::stop_token stop) : _source(std::move(source)), _stop(std::move(stop)) {}

    Status OpenContainer()
    {
        const auto* address = std::get_if<VideoAddress>(&_source);
        if (address && !address->Url.starts_with("http://") && !address->Url.starts_with("https://"))
            return Fail("a video's address must begin with http:// or https://");

        AVFormatContext* container = avformat_alloc_context();
        // Set before opening, since opening can already block on the network. The library keeps
        // `this`, so the decoder must not move, which Open ensures by making it on the heap.
        container->interrupt_callback = {IsStopRequested, this};
        if (!address) {
            auto* buffer = static_cast<unsigned char*>(av_malloc(ReadBufferSize));
            // The 0 makes the reader read-only, so there is no function for writing.
            _reader.reset(avio_alloc_context(buffer, ReadBufferSize, 0, this, ReadBytes, nullptr, SeekBytes));
            container->pb = _reader.get();
        }

        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls", 0);
        av_dict_set(&options, "tls_verify", "1", 0);
        if (address && !address->Authorities.empty())
            av_dict_set(&options, "ca_file", address->Authorities.c_str(), 0);
        av_dict_set(&options, "rw_timeout", NetworkTimeoutMicroseconds, 0);
        const char* url = address ? address->Url.c_str() : "";
        // On failure this call frees the container itself, so `_container` takes it over only
        // after success. Naming the format keeps the library from guessing another from the
        // content.
        const int code = avformat_open_input(&container, url, av_find_input_format("mp4"), &options);
        av_dict_free(&options);
        if (code < 0)
            return Explain("cannot open the video", code);
        _container.reset(container);
        return {};
    }

    Status OpenCodec()
    {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(_container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0)
            return Explain("the file holds no pictures", index);
        _stream = _container->streams[index];

        _codec.reset(avcodec_alloc_context3(codec));
        // Lets the codec refuse larger pictures, whatever size the file claims.
        _codec->max_pixels = MaxPixels;
        int code = avcodec_parameters_to_context(_codec.get(), _stream->codecpar);
        if (code >= 0)
            code = avcodec_open2(_codec.get(), codec, nullptr);
        return code < 0 ? Explain("cannot decode the video", code) : Status();
    }

    Result<std::optional<VideoFrame>> NextFrame() override
    {
        int code = 0;
        // EAGAIN means that the codec needs more packets before it can give a picture. One packet
        // may not be enough, as pictures can depend on later ones.
        while ((code = avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN)) {
            code = FeedCodec();
            if (code < 0)
                break;
        }
        // The codec has handed out its last picture. Further calls end here as well, until Rewind.
        if (code == AVERROR_EOF)
            return std::nullopt;
        if (code < 0)
            return Explain("the video is damaged", code);
        return ConvertFrame();
    }

    Status Rewind() override
    {
        if (const int code = av_seek_frame(_container.get(), _stream->index, 0, AVSEEK_FLAG_BACKWARD); code < 0)
            return Explain("cannot rewind the video", code);
        // Drops pictures left from the old position and ends the draining that FeedCodec starts at
        // the end of the file. Without it the codec would go on reporting the end.
        avcodec_flush_buffers(_codec.get());
        return {};
    }

    double FrameSeconds() const override
    {
        // The rate is 0 when the file does not tell it, and 30 pictures a second are assumed. A
        // rate of 25/1 gives 0.04.
        const AVRational rate = _stream->avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    }

private:
    int FeedCodec()
    {
        int code = av_read_frame(_container.get(), _packet.get());
        // An empty packet tells the codec that no more will come, so that it gives out the
        // pictures it still holds back.
        if (code == AVERROR_EOF)
            return avcodec_send_packet(_codec.get(), nullptr);
        if (code >= 0 && _packet->stream_index == _stream->index)
            code = avcodec_send_packet(_codec.get(), _packet.get());
        // The codec keeps its own reference to what it was sent, so the packet is released in any
        // case, also when it belongs to another stream.
        av_packet_unref(_packet.get());
        return code;
    }

    Result<std::optional<VideoFrame>> ConvertFrame()
    {
        const int width = _frame->width;
        const int height = _frame->height;
        // The call either reuses the old converter or frees it and makes a new one, so ownership
        // must be given up first, or it would be freed twice.
        _converter.reset(sws_getCachedContext(_converter.release(), width, height,
                                              static_cast<AVPixelFormat>(_frame->format), width, height,
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The converter writes past the end of a row, so it gets a padded frame of its own to write into.
        av_frame_unref(_converted.get());
        if (!_converter || sws_scale_frame(_converter.get(), _converted.get(), _frame.get()) < 0)
            return Fail("the video's colours cannot be converted");

        Bitmap picture(width, height);
        // Copied row by row because the converted rows may be padded: 854 pixels take 3416 bytes,
        // while a row may span 3456.
        for (int y = 0; y < height; ++y)
            std::memcpy(&picture.At(0, y), _converted->data[0] + y * _converted->linesize[0], width * sizeof(Pixel));
        // A missing timestamp is a large negative number and becomes 0. With a time base of
        // 1/90000, stamp 45000 gives 0.5 seconds.
        const std::int64_t stamp = std::max<std::int64_t>(_frame->best_effort_timestamp, 0);
        return VideoFrame{std::move(picture), static_cast<double>(stamp) * av_q2d(_stream->time_base)};
    }

    // A result other than 0 makes the library give up a blocking call.
    static int IsStopRequested(void* self) { return static_cast<Mp4Decoder*>(self)->_stop.stop_requested(); }

    // Installed only when the source is bytes, which std::get relies on. The end must be reported
    // as AVERROR_EOF, not as a count of 0.
    static int ReadBytes(void* self, std::uint8_t* buffer, int size)
    {
        auto& decoder = *static_cast<Mp4Decoder*>(self);
        const std::string& bytes = std::get<VideoBytes>(decoder._source).Contents;
        if (decoder._readOffset >= bytes.size())
            return AVERROR_EOF;
        const std::size_t count = bytes.copy(reinterpret_cast<char*>(buffer), size, decoder._readOffset);
        decoder._readOffset += count;
        return static_cast<int>(count);
    }

    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence)
    {
        auto& decoder = *static_cast<Mp4Decoder*>(self);
        // A question about the length, which must leave the read position alone.
        if (whence == AVSEEK_SIZE)
            return std::ssize(std::get<VideoBytes>(decoder._source).Contents);
        if (whence != SEEK_SET || offset < 0)
            return AVERROR(EINVAL);
        // An offset past the end is accepted, and the next ReadBytes then reports the end.
        decoder._readOffset = static_cast<std::size_t>(offset);
        return offset;
    }

    VideoSource _source;
    std::stop_token _stop;
    std::size_t _readOffset = 0;
    // Members are destroyed in reverse order, so the container closes while its reader, the source
    // and the stop token still exist.
    Owned<AVIOContext, FreeReader> _reader;
    Owned<AVFormatContext, avformat_close_input> _container;
    // Belongs to the container.
    AVStream* _stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> _codec;
    Owned<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> _converted{av_frame_alloc()};
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> _converter{nullptr, sws_freeContext};
};

} // namespace

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(VideoSource source, std::stop_token stop)
{
    // This setting holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<Mp4Decoder>(std::move(source), std::move(stop));
    if (const Status opened = decoder->OpenContainer(); !opened)
        return opened.Error();
    if (const Status opened = decoder->OpenCodec(); !opened)
        return opened.Error();
    return decoder;
}

} // namespace Velk
