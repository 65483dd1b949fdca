#include "bench/Benchmark.h"
#include "protocol/relay/Outbox.h"
#include "protocol/relay/UdpHost.h"
#include "protocol/relay/Wire.h"
#include "server/relay/UdpRelay.h"
#include "support/RelayVisitors.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace Velk::Bench {
namespace {

using namespace Protocol::Relay;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int RoomsPerThread = 50;
constexpr int RoomSize = 12;
// Phones each have a core of their own; a driver thread stands in for many. It is kept to half a core or so, or what
// a device hears waits behind its neighbours on the driver's thread, and that wait is counted as the relay's delay.
constexpr int DevicesPerDriver = 300;
constexpr auto WarmUp = 3s;
constexpr auto Measured = 6s;

// A device reduced to its traffic: motion and a direction twenty times a second, and five calls that carry the time.
// Each has an address of its own, as phones do.
class Chatterer {
public:
    Chatterer(std::uint16_t port, int number, Clock::time_point start)
        : _host(*UdpHost::Dial("127.0.0.1", port, fmt::format("127.1.{}.{}", number / 250, number % 250 + 1))),
          _room(fmt::format("Room{}", number / RoomSize)),
          _isCreator(number % RoomSize == 0),
          _start(start),
          _nextSend(start + 1s + number * 7ms % 50ms)
    {}

    bool IsPlaying() const { return _object != NoObject; }
    int Socket() const { return _host->Socket(); }
    bool IsDue(Clock::time_point now) const { return now >= _nextSend; }

    // Hears what has come, answers, pings and resends.
    void Serve(std::vector<double>& delays)
    {
        _host->Service({.OnConnected = [this](PeerId relay) { _relay = relay; },
                        .OnPacket = [&](PeerId, ByteView packet) { Hear(packet, delays); },
                        .OnDisconnected = [this](PeerId) { _object = NoObject; }});
        Speak();
    }

    // Sends what is due. Looking for what has come is left to `Serve`, which the device's socket calls for.
    void Speak()
    {
        const Clock::time_point now = Clock::now();
        if (_relay && !_hasAsked && (_isCreator || now >= _nextSend))
            AskForRoom();
        if (IsPlaying() && now >= _nextSend)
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

// A thread's time on a core, and ready to run but waiting for one, as the scheduler counts them.
struct ThreadTimes {
    double Running = 0;
    double Waiting = 0;

    ThreadTimes operator-(const ThreadTimes& earlier) const
    {
        return {Running - earlier.Running, Waiting - earlier.Waiting};
    }
    ThreadTimes& operator+=(const ThreadTimes& more)
    {
        Running += more.Running;
        Waiting += more.Waiting;
        return *this;
    }
};

ThreadTimes TimesOf(pid_t thread)
{
    std::ifstream file(fmt::format("/proc/self/task/{}/schedstat", thread));
    double running = 0, waiting = 0;
    file >> running >> waiting;
    return {running / 1e9, waiting / 1e9};
}

// Serves a share of the devices: those that something has reached, those whose turn to send has come, and every one
// now and then, for the pings and resends. Gives the thread's own times over the measured part.
ThreadTimes Drive(std::deque<Chatterer>& devices, Clock::time_point measureFrom, Clock::time_point end,
                  std::vector<double>& delays)
{
    const int poller = epoll_create1(EPOLL_CLOEXEC);
    for (std::size_t index = 0; index < devices.size(); ++index) {
        epoll_event interest{.events = EPOLLIN, .data = {.u64 = index}};
        epoll_ctl(poller, EPOLL_CTL_ADD, devices[index].Socket(), &interest);
    }
    std::vector<epoll_event> ready(512);
    std::optional<ThreadTimes> atStart;
    for (Clock::time_point sweep = Clock::now(); Clock::now() < end;) {
        const int count = epoll_wait(poller, ready.data(), static_cast<int>(ready.size()), 1);
        for (int event = 0; event < count; ++event)
            devices[ready[static_cast<std::size_t>(event)].data.u64].Serve(delays);
        const Clock::time_point now = Clock::now();
        if (!atStart && now >= measureFrom)
            atStart = TimesOf(gettid());
        const bool isSweep = now >= sweep;
        if (isSweep)
            sweep = now + 100ms;
        for (Chatterer& device : devices) {
            if (isSweep)
                device.Serve(delays);
            else if (device.IsDue(now))
                device.Speak();
        }
    }
    close(poller);
    return TimesOf(gettid()) - atStart.value_or(ThreadTimes{});
}

// The ticket check runs on the thread that hears the greeting, so it finds the relay's threads.
class RelayThreads {
public:
    Server::TicketCheck Check()
    {
        return [this](std::string_view, std::string_view) {
            const std::scoped_lock lock(_mutex);
            _threads.insert(gettid());
            return Status();
        };
    }

    ThreadTimes Times()
    {
        const std::scoped_lock lock(_mutex);
        ThreadTimes total;
        for (const pid_t thread : _threads)
            total += TimesOf(thread);
        return total;
    }

private:
    std::mutex _mutex;
    std::set<pid_t> _threads;
};

void Measure(int threads)
{
    const int roomCount = RoomsPerThread * threads;
    const int deviceCount = roomCount * RoomSize;
    const int driverCount = std::max(2, deviceCount / DevicesPerDriver);
    RelayThreads relayThreads;
    const auto relay = *Server::UdpRelay::Start({.RedeemTicket = relayThreads.Check(),
                                                 .Threads = threads,
                                                 .MaxDevices = static_cast<std::size_t>(deviceCount)});

    const Clock::time_point start = Clock::now();
    std::vector<std::vector<double>> delaysByDriver(static_cast<std::size_t>(driverCount));
    std::vector<ThreadTimes> driverTimes(static_cast<std::size_t>(driverCount));
    std::atomic<int> playingCount = 0;
    const auto drive = [&](int driver) {
        std::deque<Chatterer> devices;
        for (int number = driver; number < deviceCount; number += driverCount)
            devices.emplace_back(relay->Port(), number, start);
        const auto share = static_cast<std::size_t>(driver);
        driverTimes[share] = Drive(devices, start + WarmUp, start + WarmUp + Measured, delaysByDriver[share]);
        playingCount += static_cast<int>(std::ranges::count_if(devices, &Chatterer::IsPlaying));
    };

    std::vector<std::jthread> drivers;
    drivers.reserve(static_cast<std::size_t>(driverCount));
    for (int driver = 0; driver < driverCount; ++driver)
        drivers.emplace_back(drive, driver);
    std::this_thread::sleep_until(start + WarmUp);
    const ThreadTimes relayBefore = relayThreads.Times();
    std::this_thread::sleep_until(start + WarmUp + Measured);
    const ThreadTimes relayTimes = relayThreads.Times() - relayBefore;
    drivers.clear();

    std::vector<double> delays;
    for (const std::vector<double>& some : delaysByDriver)
        delays.insert(delays.end(), some.begin(), some.end());
    std::ranges::sort(delays);
    const auto percentile = [&](std::size_t share) {
        return delays.empty() ? 1e9 : delays[delays.size() * share / 100];
    };
    ThreadTimes deviceTimes;
    for (const ThreadTimes& times : driverTimes)
        deviceTimes += times;

    const double seconds = std::chrono::duration<double>(Measured).count();
    const std::string what =
        fmt::format("relay, {} thread{}, {} rooms of 12", threads, threads > 1 ? "s" : "", roomCount);
    Report(what + ": devices playing", playingCount, "", Goal::AtLeast(deviceCount));
    Report(what + ": cores busy", relayTimes.Running / seconds, "");
    Report(what + ": its threads waiting for a core", relayTimes.Waiting / seconds, "");
    Report(what + ": the devices' cores busy", deviceTimes.Running / seconds, "");
    Report(what + ": the devices waiting for a core", deviceTimes.Waiting / seconds, "");
    Report(what + ": delay from device to device, median", percentile(50), "ms");
    Report(what + ": delay from device to device, p99", percentile(99), "ms", Goal::AtMost(25));
}

} // namespace

// With each thread, the relay takes as many rooms again at the same delay.
VELK_BENCHMARK("relay-load")
{
    for (const int threads : {1, 2, 4, 8})
        Measure(threads);
}

// For half a minute, a siege every three seconds; a device knocks ten times a second meanwhile.
VELK_BENCHMARK("relay-siege")
{
    const auto relay = *Server::UdpRelay::Start({.RedeemTicket = [](auto, auto) { return Status(); }, .Threads = 2});
    std::deque<RelayVisit::Crowd> floods;
    std::vector<double> waits;
    int shutOut = 0;
    const Clock::time_point start = Clock::now();
    for (Clock::time_point siege = start; Clock::now() < start + 30s; std::this_thread::sleep_for(100ms)) {
        if (Clock::now() >= siege) {
            RelayVisit::Besiege(floods, relay->Port());
            siege += 3s;
        }
        RelayVisit::Device device(relay->Port());
        const Clock::time_point knocked = Clock::now();
        if (device.Greet("", 5s) == "admitted")
            waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - knocked).count());
        else
            ++shutOut;
    }
    std::ranges::sort(waits);
    Report("relay under siege: devices shut out", shutOut, "", Goal::AtMost(0));
    Report("relay under siege: time to get in, median", waits.at(waits.size() / 2), "ms");
    Report("relay under siege: time to get in, the longest", waits.back(), "ms", Goal::AtMost(1000));
}

} // namespace Velk::Bench
