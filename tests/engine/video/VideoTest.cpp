/*
 * Plays a short clip through VideoStream and VideoPlayer and checks frame order, timing, loading
 * over HTTP, damaged bytes and the player's events. Watch turns a stream into a string with one
 * character a frame, so a whole playback is compared with one literal. In the HTTP cases the
 * stream is made first and WebServer answers it afterwards, both from the test's own thread.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoStream.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace Velk {
namespace {

// Listens on loopback, and says nothing until it is told to answer.
class WebServer {
public:
    // The port is left at zero, so bind picks a free one and getsockname writes it back for
    // Address to read. Once listen returns, a client can connect before Answer calls accept, as
    // the system queues it.
    WebServer()
    {
        socklen_t size = sizeof(_address);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&_address), size), 0);
        listen(_socket, 1);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&_address), &size);
    }

    ~WebServer() { close(_socket); }

    VideoAddress Address() const { return {fmt::format("http://127.0.0.1:{}/tip.mp4", ntohs(_address.sin_port))}; }

    // Serves one connection, blocking until a client comes. MSG_NOSIGNAL turns a client that hung
    // up into a failed send instead of a SIGPIPE that ends the tests.
    void Answer(std::string_view response) const
    {
        const int client = accept(_socket, nullptr, nullptr);
        std::array<char, 4096> request;
        recv(client, request.data(), request.size(), 0);
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

// The sample is half a second of red and half a second of blue, at ten frames a second.
class VideoTest : public EngineTest {
protected:
    // A letter for each frame, or "!" for a failure.
    static std::string Watch(VideoStream& stream, std::size_t mostFrames = 100)
    {
        std::string seen;
        while (seen.size() < mostFrames) {
            stream.WaitForFirstFrame();
            if (const std::optional<Status> outcome = stream.Outcome())
                return *outcome ? seen : seen + '!';
            // The characters so far give the frame's index, and the extra hundredth keeps rounding
            // from landing on the frame before: index 3 asks for 0.31 seconds, and index 10 of a
            // looping stream for 1.01.
            const std::optional<VideoFrame> frame = stream.TakeFrame(seen.size() * 0.1 + 0.01);
            const Pixel corner = frame ? frame->Picture.Pixels().back() : Pixel();
            seen += corner.R > 240 ? 'r' : corner.B > 240 ? 'b' : '?';
        }
        return seen;
    }

    const Path _file = Resources::FindFile("Samples/RedThenBlue", ".mp4")->File;
    const std::string _sample = *ReadFile(_file);
};

TEST_F(VideoTest, FramesComeInOrderOnTimeAndLoop)
{
    VideoStream once(VideoBytes{_sample}, false);
    EXPECT_EQ(Watch(once), "rrrrrbbbbb");
    VideoStream looping(VideoBytes{_sample}, true);
    EXPECT_EQ(Watch(looping, 22), "rrrrrbbbbbrrrrrbbbbbrr");
}

TEST_F(VideoTest, StreamsOverHttpAndFromNowhereElse)
{
    const WebServer server;
    VideoStream served(server.Address(), false);
    server.Answer(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", _sample.size(), _sample));
    EXPECT_EQ(Watch(served), "rrrrrbbbbb");

    // The redirect names a file that exists and plays, so a failure here means that it was not
    // followed.
    VideoStream misled(server.Address(), false);
    server.Answer(fmt::format("HTTP/1.1 302 Found\r\nLocation: file://{}\r\n\r\n", _file.string()));
    EXPECT_EQ(Watch(misled), "!");

    for (const std::string scheme : {"", "file:", "concat:"})
        EXPECT_FALSE(VideoDecoder::Open(VideoAddress{scheme + _file.string()})) << scheme;
}

TEST_F(VideoTest, DamagedFilesEndWithoutACrash)
{
    for (const std::size_t length : {std::size_t{0}, std::size_t{40}, _sample.size() / 2}) {
        VideoStream cut(VideoBytes{_sample.substr(0, length)}, true);
        EXPECT_EQ(Watch(cut), "!") << length;
    }
    // Some flipped bytes still leave a playable clip, so letters and "!" both pass. Only a stream
    // that reports success before its first frame gives an empty string.
    for (std::size_t index = 0; index < _sample.size(); index += 7) {
        std::string bytes = _sample;
        bytes[index] ^= 0x5A;
        VideoStream damaged(VideoBytes{bytes}, true);
        EXPECT_FALSE(Watch(damaged, 12).empty());
    }
}

TEST_F(VideoTest, ThePlayerPreparesPlaysToTheEndAndReportsFailure)
{
    VideoPlayer& player = Build("<VideoPlayer/>").Get<VideoPlayer>();
    std::string events;
    player.Prepared.Add([&] { events += "prepared "; });
    player.Failed.Add([&](const std::string&) { events += "failed "; });

    player.Prepare(VideoBytes{_sample});
    Run(2);
    EXPECT_EQ(player.GetTexture()->Width(), 34);
    EXPECT_TRUE(player.IsPrepared());
    player.Play();
    Run(0.8);
    EXPECT_TRUE(player.IsPlaying());
    // The comma sleeps first, so each check gives up a millisecond of real time.
    EXPECT_TRUE(RunUntil([&] { return usleep(1000), !player.IsPlaying(); }, 60));

    // Moving on does not wait for a server that never answers.
    const WebServer silent;
    player.Prepare(silent.Address());
    Step();
    player.Prepare(VideoBytes{"no video"});
    Step();
    EXPECT_EQ(events, "prepared failed ");
}

} // namespace
} // namespace Velk
