#pragma once

#include "base/Log.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <deque>
#include <poll.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace Velk {

// A bad network between one device and a UDP port on loopback. It also weighs what the device receives.
class UdpProxy {
public:
    struct Weather {
        double Loss = 0;
        std::chrono::milliseconds Delay{0};
    };

    UdpProxy(std::uint16_t serverPort, Weather weather) : _weather(weather), _server(Loopback(serverPort))
    {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        if (bind(_socket, AsGeneric(address), size) != 0 || getsockname(_socket, AsGeneric(address), &size) != 0)
            Fatal("The proxy found no port");
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this](const std::stop_token& stop) { Forward(stop); });
    }

    ~UdpProxy()
    {
        _thread = {};
        close(_socket);
    }

    std::uint16_t Port() const { return _port; }
    // With the IP and UDP headers.
    std::size_t BytesToDevice() const { return _bytesToDevice; }
    void Cut() { _isCut = true; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t HeaderBytes = 28;

    struct Datagram {
        Clock::time_point DueAt;
        sockaddr_in To;
        std::string Bytes;
    };

    static sockaddr_in Loopback(std::uint16_t port)
    {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    }

    static sockaddr* AsGeneric(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void Forward(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 2) > 0)
                Take();
            for (; !_underWay.empty() && _underWay.front().DueAt <= Clock::now(); _underWay.pop_front()) {
                Datagram& due = _underWay.front();
                sendto(_socket, due.Bytes.data(), due.Bytes.size(), 0, AsGeneric(due.To), sizeof due.To);
            }
        }
    }

    void Take()
    {
        char buffer[2048];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t length = recvfrom(_socket, buffer, sizeof buffer, 0, AsGeneric(from), &size);
        if (length < 0 || _isCut || std::bernoulli_distribution(_weather.Loss)(_chance))
            return;

        const bool isFromServer = from.sin_port == _server.sin_port;
        if (isFromServer)
            _bytesToDevice += HeaderBytes + static_cast<std::size_t>(length);
        else
            _device = from;
        _underWay.push_back(
            {Clock::now() + _weather.Delay, isFromServer ? _device : _server, {buffer, buffer + length}});
    }

    Weather _weather;
    int _socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::uint16_t _port = 0;
    sockaddr_in _server;
    sockaddr_in _device{};
    std::minstd_rand _chance{_socket + 1000u};
    std::deque<Datagram> _underWay;
    std::atomic<std::size_t> _bytesToDevice = 0;
    std::atomic<bool> _isCut = false;
    std::jthread _thread;
};

} // namespace Velk
