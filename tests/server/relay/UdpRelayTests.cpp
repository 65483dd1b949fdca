#include "server/relay/UdpRelay.h"
#include "support/RelayVisitors.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

namespace Velk::Server {

using namespace Relay;
using namespace std::chrono_literals;
using RelayVisit::Clock;
using RelayVisit::Crowd;
using RelayVisit::Device;

namespace {

Status GoodTicketsOnly(std::string_view ticket, std::string_view) { return ticket == "good" ? Status() : Fail("bad"); }

class UdpRelayTest : public testing::Test {
protected:
    std::unique_ptr<UdpRelay> StartRelay(std::size_t maxDevices = RelayHall::DefaultMaxDevices)
    {
        return *UdpRelay::Start({.RedeemTicket = GoodTicketsOnly, .Threads = 2, .MaxDevices = maxDevices});
    }
};

} // namespace

// Every few hundred milliseconds, one address asks for 2,048 connections and never finishes them, and 256 others ask
// for more than the relay has slots. Devices from yet another address still get in, each within a second or so.
TEST_F(UdpRelayTest, HalfOpenConnectionsKeepNoDeviceOut)
{
    const auto relay = StartRelay();
    std::deque<Crowd> floods;
    for (int round = 0; round < 6; ++round) {
        RelayVisit::Besiege(floods, relay->Port());
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(Device(relay->Port()).Greet("good", 2s), "admitted") << "round " << round;
    }
}

// Connections that open and never greet the relay keep no device out, and are dropped within a few seconds.
TEST_F(UdpRelayTest, SilentConnectionsKeepNoDeviceOut)
{
    const auto relay = StartRelay();
    Crowd silent("127.0.0.3", relay->Port(), 2048);
    for (const auto until = Clock::now() + 1s; Clock::now() < until; std::this_thread::sleep_for(5ms))
        silent.Serve();
    EXPECT_LE(silent.Serve(), 2 * UdpHost::StrangersPerAddress);

    Device device(relay->Port());
    EXPECT_EQ(device.Greet(), "admitted");
    EXPECT_EQ(Device(relay->Port()).Greet("forged"), "bad ticket");
    EXPECT_EQ(relay->Hall().DeviceCount(), 1u);
}

TEST_F(UdpRelayTest, AFullRelayTellsTheDevicesItTurnsAway)
{
    const auto relay = StartRelay(2);
    std::deque<Device> devices;
    for (int device = 0; device < 3; ++device)
        devices.emplace_back(relay->Port());
    EXPECT_EQ(devices[0].Greet(), "admitted");
    EXPECT_EQ(devices[1].Greet(), "admitted");
    EXPECT_EQ(devices[2].Greet(), "relay full");

    devices.pop_front();
    const auto until = Clock::now() + 3s;
    while (relay->Hall().DeviceCount() > 1 && Clock::now() < until)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(Device(relay->Port()).Greet(), "admitted");
}

// Each idle thread waits for datagrams a while before it looks whether it should stop; a restart must still be over
// long before the devices give up, however many threads the relay has.
TEST(UdpRelay, StopsAtOnceWithManyThreads)
{
    auto relay = *UdpRelay::Start({.RedeemTicket = GoodTicketsOnly, .Threads = 32});
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    relay.reset();
    EXPECT_LT(Clock::now() - start, 2s);
}

// The system spreads the devices about evenly over the sockets of a port, and each thread serves its own; so each
// thread must have as many, also where the relay needs fewer sockets than it has threads or more.
TEST(UdpRelay, GivesEachThreadAsManySockets)
{
    for (const auto& [threads, devices] : {std::pair{2, RelayHall::DefaultMaxDevices}, {4, std::size_t{10'000}}}) {
        const auto relay =
            *UdpRelay::Start({.RedeemTicket = GoodTicketsOnly, .Threads = threads, .MaxDevices = devices});
        int sockets = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            sockaddr_in address{};
            socklen_t length = sizeof address;
            const int descriptor = std::stoi(entry.path().filename());
            if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                address.sin_family == AF_INET && ntohs(address.sin_port) == relay->Port())
                ++sockets;
        }
        EXPECT_GT(sockets, 0);
        EXPECT_EQ(sockets % threads, 0) << threads << " threads on " << sockets << " sockets";
    }
}

} // namespace Velk::Server
