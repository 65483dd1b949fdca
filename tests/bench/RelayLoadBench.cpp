#include "bench/Benchmark.h"
#include "protocol/relay/Outbox.h"
#include "protocol/relay/UdpHost.h"
#include "protocol/relay/Wire.h"
#include "server/relay/UdpRelay.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

namespace Velk::Bench {
namespace {

using namespace Protocol::Relay;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int RoomCount = 50;
constexpr int RoomSize = 12;
constexpr int ThreadCount = 2;
constexpr auto WarmUp = 2s;
constexpr auto Measured = 8s;

// A device reduced to its traffic: motion and a direction twenty times a second, and five calls that carry the time.
class Chatterer {
public:
    Chatterer(std::uint16_t port, int number, Clock::time_point start)
        : _host(*UdpHost::Dial("127.0.0.1", port)),
          _room(fmt::format("Room{}", number / RoomSize)),
          _isCreator(number % RoomSize == 0),
          _start(start),
          _nextSend(start + 1s + number * 7ms % 50ms)
    {}

    bool IsPlaying() const { return _object != NoObject; }

    void Update(std::vector<double>& delays)
    {
        _host->Service({.OnConnected = [this](PeerId relay) { _relay = relay; },
                        .OnPacket = [&](PeerId, ByteView packet) { Hear(packet, delays); },
                        .OnDisconnected = [this](PeerId) { _object = NoObject; }});

        if (_relay && !_hasAsked && (_isCreator || Clock::now() >= _nextSend))
            AskForRoom();
        if (IsPlaying() && Clock::now() >= _nextSend)
            Play();
        _outbox.Flush([this](eChannel channel, ByteView packet) {
            _host->Send(*_relay, channel, packet);
            _host->Flush();
        });
    }

private:
    std::int64_t Microseconds() const { return (Clock::now() - _start) / 1us; }

    void AskForRoom()
    {
        _hasAsked = true;
        _outbox.Add(Hello{});
        if (_isCreator)
            _outbox.Add(CreateSession{{.Name = _room, .Size = RoomSize, .Properties = {}}});
        else
            _outbox.Add(JoinSession{_room});
    }

    void Play()
    {
        _nextSend += 50ms;
        const auto step = static_cast<Word>(++_sendCount);
        _outbox.Add(Move{_object, _sendCount * 3, {{step, 0, -step}, 1000}});
        _outbox.Add(Change{_object, 21, {step, 0, -step}});
        if (_sendCount % 4 == 0) {
            Call call{.Object = _object, .Arguments = Bytes(32)};
            Bytes stamp;
            WireWriter(stamp).Write(Microseconds());
            std::ranges::copy(stamp, call.Arguments.begin());
            _outbox.Add(call);
        }
    }

    void Hear(ByteView packet, std::vector<double>& delays)
    {
        const std::vector<Message> messages = Decode(packet).value();
        for (const Message& message : messages) {
            if (const auto* admitted = std::get_if<Admitted>(&message)) {
                _object = MakeObjectId(admitted->Player, admitted->FirstSerial);
                _outbox.Add(Spawn{.Object = _object, .Pose = {}, .Words = std::vector<Word>(64)});
            } else if (const auto* call = std::get_if<Call>(&message)) {
                std::int64_t sentAt = 0;
                WireReader(call->Arguments).Read(sentAt);
                if (sentAt * 1us > WarmUp)
                    delays.push_back(static_cast<double>(Microseconds() - sentAt) / 1000);
            }
        }
    }

    std::unique_ptr<UdpHost> _host;
    std::string _room;
    bool _isCreator;
    Clock::time_point _start;
    Clock::time_point _nextSend;
    std::optional<PeerId> _relay;
    bool _hasAsked = false;
    ObjectId _object = NoObject;
    std::uint32_t _sendCount = 0;
    Outbox _outbox;
};

double SecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

VELK_BENCHMARK("relay-load")
{
    // The ticket check is the one piece of ours that runs on the relay's thread.
    std::atomic<clockid_t> relayClock = CLOCK_THREAD_CPUTIME_ID;
    const auto relay = *Server::UdpRelay::Start("127.0.0.1", 0, [&](std::string_view, std::string_view) {
        clockid_t clock;
        pthread_getcpuclockid(pthread_self(), &clock);
        relayClock = clock;
        return true;
    });

    const Clock::time_point start = Clock::now();
    std::array<std::vector<double>, ThreadCount> delaysByThread;
    std::atomic<int> playingCount = 0;
    const auto drive = [&](int thread) {
        std::deque<Chatterer> devices;
        for (int number = thread; number < RoomCount * RoomSize; number += ThreadCount)
            devices.emplace_back(relay->Port(), number, start);
        for (; Clock::now() < start + WarmUp + Measured; std::this_thread::sleep_for(500us)) {
            for (Chatterer& device : devices)
                device.Update(delaysByThread[thread]);
        }
        playingCount += static_cast<int>(std::ranges::count_if(devices, &Chatterer::IsPlaying));
    };

    std::vector<std::jthread> threads;
    threads.reserve(ThreadCount);
    for (int thread = 0; thread < ThreadCount; ++thread)
        threads.emplace_back(drive, thread);
    std::this_thread::sleep_until(start + WarmUp);
    const double busyBefore = SecondsOn(relayClock);
    std::this_thread::sleep_for(Measured);
    const double busy = SecondsOn(relayClock) - busyBefore;
    threads.clear();

    std::vector<double> delays;
    for (const std::vector<double>& some : delaysByThread)
        delays.insert(delays.end(), some.begin(), some.end());
    std::ranges::sort(delays);
    Report("relay: devices playing, in rooms of 12", playingCount, "", Goal::AtLeast(RoomCount * RoomSize));
    Report("relay: share of one core", 100 * busy / Measured.count(), "%", Goal::AtMost(100));
    Report("relay: delay from device to device, median", delays.at(delays.size() / 2), "ms");
    Report("relay: delay from device to device, p99", delays.at(delays.size() * 99 / 100), "ms", Goal::AtMost(25));
}

} // namespace Velk::Bench
