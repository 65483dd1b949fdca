#pragma once

#include "protocol/relay/Messages.h"
#include "protocol/relay/UdpHost.h"

#include <enet/enet.h>

#include <chrono>
#include <deque>
#include <string>

namespace Velk {

namespace RelayVisit {

using namespace Protocol::Relay;
using Clock = std::chrono::steady_clock;

// A device that greets the relay and asks for the lobby, and stays until it is destroyed.
class Device {
public:
    explicit Device(std::uint16_t port) : _host(*UdpHost::Dial("127.0.0.1", port)) {}

    // "admitted", the refusal, or "no answer".
    std::string Greet(const std::string& ticket = "good", Clock::duration patience = std::chrono::seconds(3))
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

// One round of a siege: an address asks for 2,048 connections, and 256 others for more than a relay's socket has slots,
// none of which are ever finished. The last three rounds stay.
inline void Besiege(std::deque<Crowd>& floods, std::uint16_t port)
{
    floods.emplace_back("127.0.0.2", port, 2048);
    for (int address = 0; address < 256; ++address)
        floods.emplace_back("127.0.1." + std::to_string(address), port, 40);
    while (floods.size() > 3 * 257)
        floods.pop_front();
}

} // namespace RelayVisit

} // namespace Velk
