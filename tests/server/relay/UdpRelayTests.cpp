#include "protocol/relay/UdpHost.h"
#include "server/relay/UdpRelay.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

namespace Velk::Server {

using namespace Relay;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

Status GoodTicketsOnly(std::string_view ticket, std::string_view) { return ticket == "good" ? Status() : Fail("bad"); }

// A device that greets the relay and asks for the lobby, and stays until it is destroyed.
class Device {
public:
    explicit Device(std::uint16_t port) : _host(*UdpHost::Dial("127.0.0.1", port)) {}

    // "admitted", the refusal, or "no answer".
    std::string Greet(const std::string& ticket = "good", Clock::duration patience = 3s)
    {
        const UdpHost::Handlers handlers{.OnConnected = [&](PeerId relay) { Introduce(relay, ticket); },
                                         .OnPacket = [&](PeerId, ByteView packet) { Hear(packet); },
                                         .OnDisconnected = [&](PeerId) { _isClosed = true; }};
        for (const auto deadline = Clock::now() + patience; _answer.empty() && !_isClosed && Clock::now() < deadline;) {
            _host->Wait(2);
            _host->Service(handlers);
        }
        return _answer.empty() ? "no answer" : _answer;
    }

private:
    void Introduce(PeerId relay, const std::string& ticket)
    {
        Bytes packet;
        Encode(Hello{.Ticket = ticket, .Region = "eu"}, packet);
        Encode(EnterLobby{}, packet);
        _host->Send(relay, eChannel::Reliable, packet);
        _host->Flush();
    }

    void Hear(ByteView packet)
    {
        static constexpr const char* Refusals[] = {"wrong version",  "bad ticket",   "name taken", "no such session",
                                                   "session closed", "session full", "relay full"};
        const std::vector<Message> messages = Decode(packet).value();
        for (const Message& message : messages) {
            if (std::holds_alternative<SessionList>(message))
                _answer = "admitted";
            else if (const auto* refused = std::get_if<Refused>(&message))
                _answer = Refusals[static_cast<int>(refused->Reason)];
        }
    }

    std::unique_ptr<UdpHost> _host;
    std::string _answer;
    bool _isClosed = false;
};

// Connections asked for from one address. Left alone they stay half open; served, they open and never say a word.
class Crowd {
public:
    Crowd(const std::string& from, std::uint16_t port, int count)
    {
        ENetAddress local{.host = 0, .port = 0};
        enet_address_set_host_ip(&local, from.c_str());
        _host = enet_host_create(&local, static_cast<std::size_t>(count), 2, 0, 0);
        ENetAddress relay{.host = 0, .port = port};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        for (int peer = 0; peer < count; ++peer)
            enet_host_connect(_host, &relay, 2, 0);
        enet_host_flush(_host);
    }

    ~Crowd() { enet_host_destroy(_host); }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    int Serve()
    {
        ENetEvent event;
        while (enet_host_service(_host, &event, 0) > 0)
            _connectedCount += event.type == ENET_EVENT_TYPE_CONNECT ? 1 : 0;
        return _connectedCount;
    }

private:
    ENetHost* _host = nullptr;
    int _connectedCount = 0;
};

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
    const auto attack = [&] {
        floods.emplace_back("127.0.0.2", relay->Port(), 2048);
        for (int address = 0; address < 256; ++address)
            floods.emplace_back(fmt::format("127.0.1.{}", address), relay->Port(), 40);
        while (floods.size() > 3 * 257)
            floods.pop_front();
    };

    for (int round = 0; round < 6; ++round) {
        attack();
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

} // namespace Velk::Server
